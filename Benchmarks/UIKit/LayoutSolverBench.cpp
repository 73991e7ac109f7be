// The constraint solver on a screen of 200 constraints: building and solving it, and re-solving after one
// constant changes (what a tap that moves a constraint costs).
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Solver.h"
#include "UIKit/Core/View.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace ui;

namespace {

// A form-like screen: 50 rows stacked under each other, each pinned with 4 constraints (200 in all); every
// fifth row's height is optional, so priorities take part.
struct Screen {
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 390, 844));
    std::vector<std::shared_ptr<View>> rows;
    std::vector<LayoutConstraintPtr> constraints;

    Screen() {
        for (int i = 0; i < 50; ++i) {
            auto row = std::make_shared<View>();
            row->setTranslatesAutoresizingMaskIntoConstraints(false);
            root->addSubview(row);
            const auto& above = i == 0 ? root : rows.back();
            constraints.push_back(i == 0 ? row->topAnchor().constraintEqualToAnchor(root->topAnchor(), 44)
                                         : row->topAnchor().constraintEqualToAnchor(above->bottomAnchor(), 8));
            constraints.push_back(row->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 16));
            constraints.push_back(row->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -16));
            auto height = row->heightAnchor().constraintEqualToConstant(24 + i % 3 * 8);
            if (i % 5 == 0) {
                height->setPriority(LayoutPriorityDefaultHigh);
            }
            constraints.push_back(height);
            rows.push_back(row);
        }
        LayoutConstraint::activateConstraints(constraints);
        root->layoutIfNeeded();
    }
};

void BM_BuildAndSolveScreen(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen;
        benchmark::DoNotOptimize(screen.rows.back()->frame());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BuildAndSolveScreen)->Unit(benchmark::kMicrosecond);

void BM_ConstantChangeResolve(benchmark::State& state) {
    Screen screen;
    auto& top = screen.constraints.front();
    double constant = 44;
    for (auto _ : state) {
        constant = constant == 44 ? 100 : 44;
        top->setConstant(constant);
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.rows.back()->frame());
    }
}
BENCHMARK(BM_ConstantChangeResolve)->Unit(benchmark::kMicrosecond);

// The bare solver on the same shape of system (no views): the engine's own overhead shows as the difference.
void BM_SolverOnly(benchmark::State& state) {
    for (auto _ : state) {
        Solver solver;
        Solver::Variable previousBottom = solver.newVariable();
        const std::vector<Solver::Term> rootTerm{{previousBottom, 1}};
        (void)solver.addConstraint(rootTerm, 0, Solver::Relation::Equal, Solver::kRequired);
        for (int i = 0; i < 50; ++i) {
            const auto top = solver.newVariable(), left = solver.newVariable(), width = solver.newVariable(),
                       height = solver.newVariable();
            const std::vector<Solver::Term> t1{{top, 1}, {previousBottom, -1}}, t2{{left, 1}}, t3{{width, 1}},
                t4{{height, 1}};
            (void)solver.addConstraint(t1, -8, Solver::Relation::Equal, Solver::kRequired);
            (void)solver.addConstraint(t2, -16, Solver::Relation::Equal, Solver::kRequired);
            (void)solver.addConstraint(t3, -358, Solver::Relation::Equal, Solver::kRequired);
            (void)solver.addConstraint(t4, -24, Solver::Relation::Equal,
                                       i % 5 == 0 ? Solver::strengthForPriority(750) : Solver::kRequired);
            const auto bottom = solver.newVariable();
            const std::vector<Solver::Term> tb{{bottom, 1}, {top, -1}, {height, -1}};
            (void)solver.addConstraint(tb, 0, Solver::Relation::Equal, Solver::kRequired);
            previousBottom = bottom;
        }
        benchmark::DoNotOptimize(solver.value(previousBottom));
    }
}
BENCHMARK(BM_SolverOnly)->Unit(benchmark::kMicrosecond);

} // namespace
