// A battle analyses one side in every turn: within 2 ms from the start position, and 10 ms in an open middlegame.
#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "board/chess/BoardSimulator.h"
#include "board/model/Board.h"
#include "chess/ChessTable.h"

namespace VEXO::Castellune {
namespace {

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w";
constexpr const char* Middlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w";

void ChessAnalysis(benchmark::State& state, const char* position)
{
    const BenchRuntime runtime;
    ChessTable table;
    table.SetUp(position);
    for ([[maybe_unused]] auto iteration : state) {
        BoardSimulator copy(&table.GetBoard());
        benchmark::DoNotOptimize(AnalyseSide(copy, table.SideToMove()));
    }
}
BENCHMARK_CAPTURE(ChessAnalysis, Start, Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChessAnalysis, Middlegame, Middlegame)->Unit(benchmark::kMillisecond);

/// What finding the pieces that can move costs the main thread.
void ChessMovesOnTheRealBoard(benchmark::State& state)
{
    const BenchRuntime runtime;
    ChessTable table;
    table.SetUp(Middlegame);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(ChessUtils::GetOperationalPiece(table.GetBoard(), table.SideToMove(), 0));
    }
}
BENCHMARK(ChessMovesOnTheRealBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VEXO::Castellune
