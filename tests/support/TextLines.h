// How a text of the interface falls into lines, as a reader sees it.
#pragma once

namespace engine {
class Text;
}

/// Whether the text wraps and leaves one word alone on its last line, where it looks forgotten.
bool LeavesAWordAlone(const engine::Text& text);
