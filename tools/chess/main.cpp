// castellune-chess: judges the positions on standard input by the game's own rules, one line of output for each.
#include <iostream>

#include "app/Types.h"
#include "chess/ChessTable.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

void JudgeLines()
{
    VEXO::Castellune::RegisterAllTypes();
    Runtime runtime({.contentFolders = {CONTENT_FOLDER}});
    VEXO::Castellune::ChessTable table;
    for (std::string line; std::getline(std::cin, line);) {
        try {
            table.SetUp(line);
            std::cout << table.Report() << std::endl;
        } catch (const FormatError& error) {
            std::cout << "error\t" << error.what() << std::endl;
        }
        // Frees the previous position's pieces.
        runtime.Step(0.0F);
    }
}

}  // namespace

int main(int argc, char** /*argv*/)
{
    if (argc > 1) {
        std::cerr << "Usage: castellune-chess < positions\n"
                     "Each line is a placement and a side, the first two fields of a FEN record.\n";
        return 2;
    }
    try {
        JudgeLines();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "castellune-chess: " << error.what() << '\n';
        return 1;
    }
}
