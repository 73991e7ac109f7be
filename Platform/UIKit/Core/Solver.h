#pragma once
// An incremental linear constraint solver in the Cassowary style (dual simplex over a tableau of restricted
// and unrestricted symbols). Constraints are linear (in)equalities with a strength; required ones must hold,
// optional ones are met as well as they can be, strength by strength: the objective has one component per
// strength in use and is minimised lexicographically, so the optional constraints of one strength are
// satisfied as well as possible before any of a lower strength counts, whatever their number or errors.
// Within one strength the errors add up (each constraint weighs 1). Adding, removing, changing a constant and
// suggesting an edit value each re-optimise from the current solution. Values are read per variable.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class Solver {
public:
    using Variable = std::uint32_t;
    using ConstraintId = std::size_t;
    enum class Relation { LessOrEqual, Equal, GreaterOrEqual };
    struct Term {
        Variable variable;
        double coefficient;
    };

    // Strength of constraints that must hold.
    static constexpr double kRequired = std::numeric_limits<double>::infinity();
    // The strength of a priority: the priority itself below 1000 (at least 1), kRequired from 1000 on.
    // Strengths are ranks, never added to one another: any two different ones are strictly ordered.
    [[nodiscard]] static double strengthForPriority(double priority);

    Solver();

    [[nodiscard]] Variable newVariable();
    [[nodiscard]] double value(Variable variable) const;

    // Adds sum(terms) + constant  (relation)  0. Returns nullopt, leaving the solver as it was, when a required
    // constraint cannot hold together with the required ones already there.
    std::optional<ConstraintId> addConstraint(std::span<const Term> terms, double constant, Relation relation,
                                              double strength);
    void removeConstraint(ConstraintId id);
    [[nodiscard]] bool hasConstraint(ConstraintId id) const;
    // Replaces the constant of a constraint's expression incrementally. Returns false when the change makes
    // required constraints conflict; the constraint is then removed (the rest keeps its solution).
    bool setConstant(ConstraintId id, double constant);
    [[nodiscard]] double constantOf(ConstraintId id) const;

    // Edit variables: a (non-required) wish for a variable's value that can be moved cheaply.
    void addEditVariable(Variable variable, double strength);
    void removeEditVariable(Variable variable);
    [[nodiscard]] bool hasEditVariable(Variable variable) const;
    void suggestValue(Variable variable, double value);

    [[nodiscard]] std::size_t constraintCount() const { return liveConstraints_; }
    [[nodiscard]] std::size_t rowCount() const { return rowKeys_.size(); }
    // Pivots since creation (diagnostics and benchmarks).
    [[nodiscard]] std::uint64_t pivotCount() const { return pivots_; }
    void reset();

private:
    using Symbol = std::uint32_t;
    enum class SymbolType : std::uint8_t { Invalid, External, Slack, Error, Dummy };
    struct Cell {
        Symbol symbol;
        double coefficient;
    };
    struct Row {
        double constant = 0;
        std::vector<Cell> cells; // sorted by symbol

        [[nodiscard]] double coefficientFor(Symbol s) const;
        void insert(Symbol s, double coefficient);
        void insert(const Row& other, double coefficient);
        void remove(Symbol s);
        void reverseSign();
        void solveFor(Symbol s);
        void solveFor(Symbol lhs, Symbol rhs);
        bool substitute(Symbol s, const Row& row);
    };
    struct Tag {
        Symbol marker = 0;
        Symbol other = 0;
    };
    struct Info {
        bool live = false;
        std::vector<Term> terms;
        double constant = 0;
        Relation relation = Relation::Equal;
        double strength = kRequired;
        Tag tag;
        double markerCoefficient = 1; // of the marker in the original row
    };
    struct Edit {
        ConstraintId constraint;
    };
    // The objective: per symbol, one coefficient per strength in use (highest strength first, `stride` of
    // them), compared lexicographically. Symbols are sorted; a symbol whose coefficients are all zero is absent.
    // Work on it grows with the number of strengths in use, a handful on real screens.
    struct Objective {
        std::size_t stride = 0;
        std::vector<Symbol> symbols;
        std::vector<double> values; // stride per symbol

        [[nodiscard]] const double* find(Symbol s) const;
        void add(Symbol s, std::size_t level, double coefficient);
        // this += row * coefficients (a vector of stride), leaving `skip` out; `out` is a reused buffer.
        void add(const Row& row, const double* coefficients, Symbol skip, Objective& out);
        void remove(Symbol s);
        void clearLevel(std::size_t level);
    };
    struct Level {
        double strength;
        std::uint32_t users;
    };

    Symbol newSymbol(SymbolType type);
    [[nodiscard]] SymbolType typeOf(Symbol s) const { return types_[s]; }
    [[nodiscard]] bool isBasic(Symbol s) const { return s < rowOf_.size() && rowOf_[s] >= 0; }
    Row& rowFor(Symbol s) { return rows_[static_cast<std::size_t>(rowOf_[s])]; }
    void putRow(Symbol key, Row row);
    Row takeRow(Symbol key);

    bool addInternal(Info& info);
    Row createRow(Info& info);
    [[nodiscard]] Symbol chooseSubject(const Row& row, const Tag& tag) const;
    [[nodiscard]] bool allDummies(const Row& row) const;
    bool addWithArtificialVariable(const Row& row);
    void substitute(Symbol s, const Row& row);
    void pivot(Symbol leaving, Symbol entering);
    bool optimize();
    bool optimizeArtificial(Row& artificial);
    bool dualOptimize();
    [[nodiscard]] Symbol enteringSymbol() const;
    [[nodiscard]] Symbol dualEnteringSymbol(const Row& row) const;
    [[nodiscard]] Symbol leavingRow(Symbol entering) const;
    [[nodiscard]] Symbol markerLeavingRow(Symbol marker) const;
    std::size_t acquireLevel(double strength);
    void releaseLevel(double strength);
    [[nodiscard]] std::size_t levelOf(double strength) const;
    void removeMarkerEffects(Symbol marker, std::size_t level);
    void removeEffects(const Info& info);
    void removeInternal(Info& info);
    void applyConstantDelta(const Info& info, double delta);
    void collectInfeasibleRows();

    std::vector<SymbolType> types_;
    std::vector<std::int32_t> rowOf_; // symbol -> index into rows_, -1 when not basic
    std::vector<Row> rows_;
    std::vector<Symbol> rowKeys_;
    Objective objective_;
    Objective scratch_;                // merge buffer of objective_
    std::vector<double> coefficients_; // one objective vector, reused
    std::vector<Level> levels_;        // strengths of optional constraints, highest first (objective columns)
    Row* artificial_ = nullptr;
    std::vector<Symbol> infeasible_;
    std::vector<Info> infos_;
    std::vector<ConstraintId> freeIds_;
    std::size_t liveConstraints_ = 0;
    std::unordered_map<Variable, Edit> edits_;
    std::uint64_t pivots_ = 0;
};

} // namespace ui
