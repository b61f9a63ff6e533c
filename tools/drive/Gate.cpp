// Passes the parental gate as a parent does: by reading the words on the screen and tapping the keys.
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Objects.h"
#include "engine/injection/Container.h"
#include "engine/input/EventSystem.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/system/LocalizationManager.h"

namespace drive {
namespace {

constexpr int DigitCount = 10;

int DigitSpeltBy(const SceneObject& word)
{
    std::string text = Handle(word.GetComponent<Text>())->GetText();
    std::erase(text, '\n');
    const auto& texts = GetScenes().Persistent().GetContainer().Resolve<VEXO::Dorivaridazur::LocalizationManager>();
    for (int digit = 0; digit < DigitCount; ++digit) {
        if (texts.Get<std::string>(fmt::format("Numbers.{}", digit)) == text) {
            return digit;
        }
    }
    throw Failure(fmt::format("the gate shows \"{}\", which is no digit in the current language", text));
}

void TapKey(Session& session, int digit)
{
    // At its centre: the keys swell and shrink as the keypad wakes, and an edge may slip from under the finger.
    SceneObject& key = FindObject(fmt::format("Gate/Key{}", digit));
    session.Tap(ViewToScreen(RectTransform::Of(key).WorldRect()).Center());
}

}  // namespace

void AnswerGate(Session& session, Words arguments)
{
    if (!arguments.empty() && arguments[0] != "wrongly") {
        throw Failure("the gate is answered rightly or 'wrongly', not '" + arguments[0] + "'");
    }
    const auto isAsking = [] {
        return FindTapPoint("Gate/Key0") && FindObject("Gate/Key0").GetComponent<Button>()->IsUsable();
    };
    if (!session.RunUntil(isAsking)) {
        throw Failure("no gate asks for its code");
    }
    std::vector<int> code;
    for (const SceneObject* word : FindObject("Gate/Words").Children()) {
        code.push_back(DigitSpeltBy(*word));
    }
    if (!arguments.empty()) {
        code.back() = (code.back() + 1) % DigitCount;
    }
    for (const int digit : code) {
        TapKey(session, digit);
    }
}

}  // namespace drive
