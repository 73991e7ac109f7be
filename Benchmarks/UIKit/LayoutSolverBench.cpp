// The constraint solver on form-like screens of 50, 200 and 1,000 constraints: building and solving them, and
// re-solving after one constant changes (what a tap that moves a constraint costs), through views and on the
// bare solver.
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Solver.h"
#include "UIKit/Core/View.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace ui;

namespace {

// Every fifth row's height is optional, at 750, 500 or 250 in turn, so several priority levels take part.
LayoutPriority heightPriority(int row) {
    if (row % 5 != 0) {
        return LayoutPriorityRequired;
    }
    static constexpr LayoutPriority kLevels[] = {750, 500, 250};
    return kLevels[row / 5 % 3];
}

// Rows stacked under each other, each pinned with 4 constraints (top, leading, trailing, height).
struct Screen {
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 390, 844));
    std::vector<std::shared_ptr<View>> rows;
    std::vector<LayoutConstraintPtr> constraints;

    explicit Screen(int constraintCount) {
        for (int i = 0; i < constraintCount / 4; ++i) {
            auto row = std::make_shared<View>();
            row->setTranslatesAutoresizingMaskIntoConstraints(false);
            root->addSubview(row);
            const auto& above = i == 0 ? root : rows.back();
            constraints.push_back(i == 0 ? row->topAnchor().constraintEqualToAnchor(root->topAnchor(), 44)
                                         : row->topAnchor().constraintEqualToAnchor(above->bottomAnchor(), 8));
            constraints.push_back(row->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 16));
            constraints.push_back(row->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -16));
            auto height = row->heightAnchor().constraintEqualToConstant(24 + i % 3 * 8);
            height->setPriority(heightPriority(i));
            constraints.push_back(height);
            rows.push_back(row);
        }
        LayoutConstraint::activateConstraints(constraints);
        root->layoutIfNeeded();
    }
};

void BM_BuildAndSolveScreen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Screen screen(n);
        benchmark::DoNotOptimize(screen.rows.back()->frame());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BuildAndSolveScreen)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ConstantChangeResolve(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    auto& top = screen.constraints.front();
    double constant = 44;
    for (auto _ : state) {
        constant = constant == 44 ? 100 : 44;
        top->setConstant(constant);
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.rows.back()->frame());
    }
}
BENCHMARK(BM_ConstantChangeResolve)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same shape of system on the bare solver (no views): 5 constraints per row (the row's bottom is a
// variable of its own), so the engine's overhead shows as the difference.
struct BareSystem {
    Solver solver;
    Solver::Variable lastBottom = 0;
    Solver::ConstraintId firstTop = 0;

    explicit BareSystem(int constraintCount) {
        Solver::Variable previousBottom = solver.newVariable();
        const std::vector<Solver::Term> rootTerm{{previousBottom, 1}};
        (void)solver.addConstraint(rootTerm, 0, Solver::Relation::Equal, Solver::kRequired);
        for (int i = 0; i < (constraintCount - 1) / 5; ++i) {
            const auto top = solver.newVariable(), left = solver.newVariable(), width = solver.newVariable(),
                       height = solver.newVariable();
            const std::vector<Solver::Term> t1{{top, 1}, {previousBottom, -1}}, t2{{left, 1}}, t3{{width, 1}},
                t4{{height, 1}};
            const auto topId = solver.addConstraint(t1, -8, Solver::Relation::Equal, Solver::kRequired);
            if (i == 0) {
                firstTop = *topId;
            }
            (void)solver.addConstraint(t2, -16, Solver::Relation::Equal, Solver::kRequired);
            (void)solver.addConstraint(t3, -358, Solver::Relation::Equal, Solver::kRequired);
            (void)solver.addConstraint(t4, -24, Solver::Relation::Equal,
                                       Solver::strengthForPriority(heightPriority(i)));
            const auto bottom = solver.newVariable();
            const std::vector<Solver::Term> tb{{bottom, 1}, {top, -1}, {height, -1}};
            (void)solver.addConstraint(tb, 0, Solver::Relation::Equal, Solver::kRequired);
            previousBottom = bottom;
        }
        lastBottom = previousBottom;
    }
};

void BM_SolverOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BareSystem system(n);
        benchmark::DoNotOptimize(system.solver.value(system.lastBottom));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SolverOnly)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SolverOnlyConstantChange(benchmark::State& state) {
    BareSystem system(static_cast<int>(state.range(0)));
    double constant = -8;
    for (auto _ : state) {
        constant = constant == -8 ? -60 : -8;
        system.solver.setConstant(system.firstTop, constant);
        benchmark::DoNotOptimize(system.solver.value(system.lastBottom));
    }
}
BENCHMARK(BM_SolverOnlyConstantChange)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
