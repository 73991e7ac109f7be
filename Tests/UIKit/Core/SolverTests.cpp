#include "UIKit/Core/Solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace ui;
using R = Solver::Relation;

namespace {
constexpr double kRequired = Solver::kRequired;
double strength(double priority) {
    return Solver::strengthForPriority(priority);
}
} // namespace

// A table of small systems over x and y: each row adds constraints (a·x + b·y + c  rel  0) and checks the values.
TEST(SolverTest, SolvesATableOfSystems) {
    struct C {
        double a, b, c;
        R rel;
        double priority;
    };
    struct Case {
        const char* name;
        std::vector<C> constraints;
        double x, y;
    };
    const std::vector<Case> cases = {
        {"equalities", {{1, 0, -10, R::Equal, 1000}, {-1, 1, -5, R::Equal, 1000}}, 10, 15},
        {"inequality keeps the weak wish",
         {{1, 0, -100, R::LessOrEqual, 1000}, {1, 0, -50, R::Equal, 250}, {0, 1, 0, R::Equal, 1000}},
         50,
         0},
        {"inequality bounds the weak wish",
         {{1, 0, -40, R::LessOrEqual, 1000}, {1, 0, -50, R::Equal, 250}, {0, 1, 0, R::Equal, 1000}},
         40,
         0},
        {"higher priority wins",
         {{1, 0, -10, R::Equal, 750}, {1, 0, -20, R::Equal, 250}, {0, 1, -1, R::Equal, 1000}},
         10,
         1},
        {"one step of priority wins",
         {{1, 0, -10, R::Equal, 251}, {1, 0, -20, R::Equal, 250}, {0, 1, -1, R::Equal, 1000}},
         10,
         1},
        {"greater or equal",
         {{1, -1, 0, R::GreaterOrEqual, 1000}, {0, 1, -30, R::Equal, 1000}, {1, 0, 0, R::Equal, 1}},
         30,
         30},
        {"multiplier", {{1, -0.5, 0, R::Equal, 1000}, {0, 1, -300, R::Equal, 1000}}, 150, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Solver solver;
        const auto x = solver.newVariable();
        const auto y = solver.newVariable();
        for (const auto& k : c.constraints) {
            const std::vector<Solver::Term> terms{{x, k.a}, {y, k.b}};
            ASSERT_TRUE(solver.addConstraint(terms, k.c, k.rel, strength(k.priority)).has_value());
        }
        EXPECT_NEAR(solver.value(x), c.x, 1e-9);
        EXPECT_NEAR(solver.value(y), c.y, 1e-9);
    }
}

TEST(SolverTest, UnsatisfiableRequiredConstraintIsRejectedAndTheRestHolds) {
    Solver solver;
    const auto x = solver.newVariable();
    const auto y = solver.newVariable();
    const std::vector<Solver::Term> tx{{x, 1}}, txy{{x, 1}, {y, -1}}, ty{{y, 1}};
    ASSERT_TRUE(solver.addConstraint(tx, -10, R::Equal, kRequired));
    ASSERT_TRUE(solver.addConstraint(txy, 0, R::Equal, kRequired));
    // x == 10 and y == x already: y == 20 cannot hold (it is found through the artificial-variable path).
    EXPECT_FALSE(solver.addConstraint(ty, -20, R::Equal, kRequired).has_value());
    EXPECT_FALSE(solver.addConstraint(tx, -5, R::LessOrEqual, kRequired).has_value());
    EXPECT_NEAR(solver.value(x), 10, 1e-9);
    EXPECT_NEAR(solver.value(y), 10, 1e-9);
    // The solver still works after the rejections.
    const auto z = solver.newVariable();
    const std::vector<Solver::Term> tz{{z, 1}, {y, -2}};
    ASSERT_TRUE(solver.addConstraint(tz, 0, R::Equal, kRequired));
    EXPECT_NEAR(solver.value(z), 20, 1e-9);
    EXPECT_EQ(solver.constraintCount(), 3u);
}

TEST(SolverTest, ConstantChangesAndRemovalReSolveIncrementally) {
    Solver solver;
    const auto left = solver.newVariable();
    const auto width = solver.newVariable();
    const auto right = solver.newVariable();
    const std::vector<Solver::Term> tl{{left, 1}}, tw{{width, 1}}, tr{{right, 1}, {left, -1}, {width, -1}};
    const auto l = solver.addConstraint(tl, -20, R::Equal, kRequired);
    const auto w = solver.addConstraint(tw, -100, R::Equal, kRequired);
    const auto cap = solver.addConstraint(tr, 0, R::Equal, kRequired);
    const std::vector<Solver::Term> maxRight{{right, 1}};
    const auto bound = solver.addConstraint(maxRight, -200, R::LessOrEqual, kRequired);
    ASSERT_TRUE(l && w && cap && bound);
    EXPECT_NEAR(solver.value(right), 120, 1e-9);

    EXPECT_TRUE(solver.setConstant(*l, -50));
    EXPECT_NEAR(solver.value(right), 150, 1e-9);
    // Width 170 would push right past 200: the change conflicts and the width constraint goes.
    EXPECT_FALSE(solver.setConstant(*w, -170));
    EXPECT_FALSE(solver.hasConstraint(*w));
    EXPECT_LE(solver.value(right), 200 + 1e-9);
    EXPECT_NEAR(solver.value(left), 50, 1e-9);

    solver.removeConstraint(*bound);
    const auto w2 = solver.addConstraint(tw, -300, R::Equal, kRequired);
    ASSERT_TRUE(w2);
    EXPECT_NEAR(solver.value(right), 350, 1e-9);
}

TEST(SolverTest, EditVariablesFollowSuggestions) {
    Solver solver;
    const auto x = solver.newVariable();
    const auto y = solver.newVariable();
    const std::vector<Solver::Term> t{{y, 1}, {x, -2}};
    ASSERT_TRUE(solver.addConstraint(t, 0, R::Equal, kRequired));
    const std::vector<Solver::Term> cap{{y, 1}};
    ASSERT_TRUE(solver.addConstraint(cap, -100, R::LessOrEqual, kRequired));
    solver.addEditVariable(x, strength(999));
    for (double v : {10.0, 30.0, 80.0, 5.0}) {
        solver.suggestValue(x, v);
        const double expected = std::min(v, 50.0);
        EXPECT_NEAR(solver.value(x), expected, 1e-9) << v;
        EXPECT_NEAR(solver.value(y), 2 * expected, 1e-9) << v;
    }
    solver.removeEditVariable(x);
    EXPECT_FALSE(solver.hasEditVariable(x));
}

// Many incremental edits on a system with one solution: each variable is pinned either to a value, to an
// earlier variable plus an offset, or by an edit; loose inequalities come and go. After every step the
// values must equal those found by following the pins.
TEST(SolverTest, IncrementalEditsMatchTheDirectSolution) {
    constexpr int kVariables = 40;
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    struct Pin {
        int parent = -1; // -1: absolute
        double constant = 0;
        std::optional<Solver::ConstraintId> id;
        bool edited = false;
    };
    Solver solver;
    std::vector<Solver::Variable> vars;
    std::vector<Pin> pins(kVariables);
    auto add = [&](int i) {
        Pin& p = pins[i];
        if (p.edited) {
            solver.addEditVariable(vars[i], Solver::strengthForPriority(999));
            solver.suggestValue(vars[i], p.constant);
            return;
        }
        std::vector<Solver::Term> terms{{vars[i], 1}};
        if (p.parent >= 0) {
            terms.push_back({vars[p.parent], -1});
        }
        p.id = solver.addConstraint(terms, -p.constant, R::Equal, kRequired);
        ASSERT_TRUE(p.id.has_value());
    };
    auto removePin = [&](int i) {
        if (pins[i].edited) {
            solver.removeEditVariable(vars[i]);
        } else {
            solver.removeConstraint(*pins[i].id);
        }
    };
    for (int i = 0; i < kVariables; ++i) {
        vars.push_back(solver.newVariable());
        pins[i].parent = i > 0 && next(3) ? static_cast<int>(next(i)) : -1;
        pins[i].constant = static_cast<double>(next(200)) - 100;
        add(i);
    }
    std::vector<Solver::ConstraintId> loose;
    auto expected = [&](int i) {
        double v = 0;
        for (int k = i; k >= 0; k = pins[k].parent) {
            v += pins[k].constant;
            if (pins[k].parent < 0) {
                break;
            }
        }
        return v;
    };
    for (int step = 0; step < 400; ++step) {
        const int i = static_cast<int>(next(kVariables));
        switch (next(4)) {
        case 0: // new constant
            pins[i].constant = static_cast<double>(next(200)) - 100;
            if (pins[i].edited) {
                solver.suggestValue(vars[i], pins[i].constant);
            } else {
                ASSERT_TRUE(solver.setConstant(*pins[i].id, -pins[i].constant));
            }
            break;
        case 1: // a different kind of pin
            removePin(i);
            pins[i].edited = pins[i].parent < 0 && !pins[i].edited && next(2);
            pins[i].parent = !pins[i].edited && i > 0 && next(2) ? static_cast<int>(next(i)) : -1;
            add(i);
            break;
        case 2: { // a loose bound that never binds
            const std::vector<Solver::Term> t{{vars[i], 1}};
            if (auto id = solver.addConstraint(t, -100000, R::LessOrEqual, next(2) ? kRequired : strength(500))) {
                loose.push_back(*id);
            }
            break;
        }
        default:
            if (!loose.empty()) {
                solver.removeConstraint(loose.back());
                loose.pop_back();
            }
        }
        for (int k = 0; k < kVariables; ++k) {
            ASSERT_NEAR(solver.value(vars[k]), expected(k), 1e-6) << "step " << step << " variable " << k;
        }
    }
}

// Priorities are strictly ordered: the optional constraints of one priority are met as well as they can be
// before any of a lower priority counts, whatever their number and the size of their errors. Each case
// wishes x (and y) towards values at several priorities; x + y == total is required, y >= 0.
TEST(SolverTest, HigherPrioritiesWinWhateverTheNumberOfLowerOnes) {
    struct Wish {
        double priority;
        int count;
        double x; // x == this, `count` times
    };
    struct Case {
        const char* name;
        std::vector<Wish> wishes;
        double x;
    };
    const std::vector<Case> cases = {
        {"two 500s against a 501", {{501, 1, 10}, {500, 2, 20}}, 10},
        {"ten 500s against a 501", {{500, 10, 20}, {501, 1, 10}}, 10},
        {"large errors below", {{501, 1, 10}, {500, 10, 1.0e6}}, 10},
        {"a 999 against fifty 750s", {{750, 50, 400}, {999, 1, 100}}, 100},
        {"three levels", {{250, 20, 5}, {750, 1, 7}, {500, 30, 9}}, 7},
        {"a 1 against nothing else", {{1, 1, 3}}, 3},
        {"the bound of a required constraint wins over a 999", {{999, 3, 5000}, {500, 1, 0}}, 1000},
        {"equal priorities: two outvote one", {{500, 1, 10}, {500, 2, 20}, {250, 5, 10}}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Solver solver;
        const auto x = solver.newVariable();
        const std::vector<Solver::Term> tx{{x, 1}};
        ASSERT_TRUE(solver.addConstraint(tx, -1000, R::LessOrEqual, kRequired));
        for (const auto& w : c.wishes) {
            for (int i = 0; i < w.count; ++i) {
                ASSERT_TRUE(solver.addConstraint(tx, -w.x, R::Equal, strength(w.priority)));
            }
        }
        EXPECT_NEAR(solver.value(x), c.x, 1e-9);
    }
}

// The order holds through incremental changes: a required constant moved (dual simplex), the higher wish
// removed and added again, and its constant changed.
TEST(SolverTest, PriorityOrderHoldsThroughIncrementalChanges) {
    Solver solver;
    const auto x = solver.newVariable();
    const auto y = solver.newVariable();
    const std::vector<Solver::Term> sum{{x, 1}, {y, 1}}, tx{{x, 1}}, ty{{y, 1}};
    const auto total = solver.addConstraint(sum, -100, R::Equal, kRequired);
    ASSERT_TRUE(solver.addConstraint(ty, 0, R::GreaterOrEqual, kRequired));
    auto high = solver.addConstraint(tx, -80, R::Equal, strength(501));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(solver.addConstraint(ty, -80, R::Equal, strength(500)));
    }
    ASSERT_TRUE(total && high);
    EXPECT_NEAR(solver.value(x), 80, 1e-9);
    const struct { double total, x; } steps[] = {{200, 80}, {60, 60}, {200, 80}, {100, 80}};
    for (const auto& step : steps) {
        ASSERT_TRUE(solver.setConstant(*total, -step.total));
        EXPECT_NEAR(solver.value(x), step.x, 1e-9) << step.total;
        EXPECT_NEAR(solver.value(y), step.total - step.x, 1e-9) << step.total;
    }
    solver.removeConstraint(*high);
    EXPECT_NEAR(solver.value(y), 80, 1e-9);
    high = solver.addConstraint(tx, -90, R::Equal, strength(501));
    ASSERT_TRUE(high);
    EXPECT_NEAR(solver.value(x), 90, 1e-9);
    ASSERT_TRUE(solver.setConstant(*high, -30));
    EXPECT_NEAR(solver.value(x), 30, 1e-9);
    EXPECT_NEAR(solver.value(y), 70, 1e-9);
}

// An edit variable at 999 gives way to a required constraint only, never to any number of lower wishes.
TEST(SolverTest, EditVariableAt999YieldsOnlyToRequiredConstraints) {
    Solver solver;
    const auto x = solver.newVariable();
    const std::vector<Solver::Term> tx{{x, 1}};
    ASSERT_TRUE(solver.addConstraint(tx, -50, R::LessOrEqual, kRequired));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(solver.addConstraint(tx, 0, R::Equal, strength(998)));
    }
    solver.addEditVariable(x, strength(999));
    for (double v : {30.0, 80.0, -10.0, 50.0}) {
        solver.suggestValue(x, v);
        EXPECT_NEAR(solver.value(x), std::min(v, 50.0), 1e-9) << v;
    }
    solver.removeEditVariable(x);
    EXPECT_NEAR(solver.value(x), 0, 1e-9);
}

// Within one priority the errors add up as before: a wish between two others of the same priority may end
// anywhere between them, and the sum of the errors is what is least.
TEST(SolverTest, EqualPrioritiesShareTheError) {
    Solver solver;
    const auto x = solver.newVariable();
    const auto y = solver.newVariable();
    const std::vector<Solver::Term> tx{{x, 1}}, ty{{y, 1}}, diff{{y, 1}, {x, -1}};
    ASSERT_TRUE(solver.addConstraint(tx, -10, R::Equal, strength(500)));
    ASSERT_TRUE(solver.addConstraint(tx, -20, R::Equal, strength(500)));
    ASSERT_TRUE(solver.addConstraint(diff, -100, R::Equal, kRequired));
    EXPECT_GE(solver.value(x), 10 - 1e-9);
    EXPECT_LE(solver.value(x), 20 + 1e-9);
    // A third wish at 500 on y (y == 115, so x == 15) settles x between the two.
    ASSERT_TRUE(solver.addConstraint(ty, -115, R::Equal, strength(500)));
    EXPECT_NEAR(solver.value(x), 15, 1e-9);
    EXPECT_NEAR(solver.value(y), 115, 1e-9);
}
