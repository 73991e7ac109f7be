#include "UIKit/Core/Solver.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {
constexpr double kEpsilon = 1.0e-8;
constexpr int kMaxIterations = 100000;
bool nearZero(double v) {
    return std::fabs(v) < kEpsilon;
}
} // namespace

double Solver::strengthForPriority(double priority) {
    if (priority >= 1000) {
        return kRequired;
    }
    return std::max(priority, 1.0);
}

namespace {
// Sign of an objective vector: that of its first non-zero component.
int lexSign(const double* v, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        if (v[k] > kEpsilon) {
            return 1;
        }
        if (v[k] < -kEpsilon) {
            return -1;
        }
    }
    return 0;
}

// a / ca < b / cb, lexicographically (ca, cb > 0; a null vector is zero).
bool lexRatioLess(const double* a, double ca, const double* b, double cb, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const double x = a ? a[k] / ca : 0.0;
        const double y = b ? b[k] / cb : 0.0;
        if (x < y - kEpsilon) {
            return true;
        }
        if (x > y + kEpsilon) {
            return false;
        }
    }
    return false;
}

bool allZero(const double* v, std::size_t n) {
    return std::all_of(v, v + n, [](double x) { return x == 0.0; });
}
} // namespace

// ---- rows

double Solver::Row::coefficientFor(Symbol s) const {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, Symbol v) { return c.symbol < v; });
    return it != cells.end() && it->symbol == s ? it->coefficient : 0.0;
}

void Solver::Row::insert(Symbol s, double coefficient) {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, Symbol v) { return c.symbol < v; });
    if (it != cells.end() && it->symbol == s) {
        it->coefficient += coefficient;
        if (nearZero(it->coefficient)) {
            cells.erase(it);
        }
    } else if (!nearZero(coefficient)) {
        cells.insert(it, Cell{s, coefficient});
    }
}

void Solver::Row::insert(const Row& other, double coefficient) {
    constant += other.constant * coefficient;
    if (other.cells.empty()) {
        return;
    }
    std::vector<Cell> merged;
    merged.reserve(cells.size() + other.cells.size());
    auto a = cells.begin();
    auto b = other.cells.begin();
    while (a != cells.end() || b != other.cells.end()) {
        if (b == other.cells.end() || (a != cells.end() && a->symbol < b->symbol)) {
            merged.push_back(*a++);
        } else if (a == cells.end() || b->symbol < a->symbol) {
            const double v = b->coefficient * coefficient;
            if (!nearZero(v)) {
                merged.push_back(Cell{b->symbol, v});
            }
            ++b;
        } else {
            const double v = a->coefficient + b->coefficient * coefficient;
            if (!nearZero(v)) {
                merged.push_back(Cell{a->symbol, v});
            }
            ++a;
            ++b;
        }
    }
    cells.swap(merged);
}

void Solver::Row::remove(Symbol s) {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, Symbol v) { return c.symbol < v; });
    if (it != cells.end() && it->symbol == s) {
        cells.erase(it);
    }
}

void Solver::Row::reverseSign() {
    constant = -constant;
    for (auto& c : cells) {
        c.coefficient = -c.coefficient;
    }
}

void Solver::Row::solveFor(Symbol s) {
    const double coefficient = -1.0 / coefficientFor(s);
    remove(s);
    constant *= coefficient;
    for (auto& c : cells) {
        c.coefficient *= coefficient;
    }
}

void Solver::Row::solveFor(Symbol lhs, Symbol rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
}

bool Solver::Row::substitute(Symbol s, const Row& row) {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, Symbol v) { return c.symbol < v; });
    if (it == cells.end() || it->symbol != s) {
        return false;
    }
    const double coefficient = it->coefficient;
    cells.erase(it);
    insert(row, coefficient);
    return true;
}

// ---- objective

const double* Solver::Objective::find(Symbol s) const {
    auto it = std::lower_bound(symbols.begin(), symbols.end(), s);
    return it != symbols.end() && *it == s ? values.data() + (it - symbols.begin()) * stride : nullptr;
}

void Solver::Objective::add(Symbol s, std::size_t level, double coefficient) {
    auto it = std::lower_bound(symbols.begin(), symbols.end(), s);
    const auto index = static_cast<std::size_t>(it - symbols.begin());
    if (it != symbols.end() && *it == s) {
        double* v = values.data() + index * stride;
        v[level] += coefficient;
        if (nearZero(v[level])) {
            v[level] = 0.0;
            if (allZero(v, stride)) {
                remove(s);
            }
        }
    } else if (!nearZero(coefficient)) {
        symbols.insert(it, s);
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(index * stride);
        values.insert(at, stride, 0.0);
        values[index * stride + level] = coefficient;
    }
}

void Solver::Objective::add(const Row& row, const double* coefficients, Symbol skip, Objective& out) {
    out.stride = stride;
    out.symbols.clear();
    out.values.clear();
    out.symbols.reserve(symbols.size() + row.cells.size());
    out.values.reserve((symbols.size() + row.cells.size()) * stride);
    // Appends a merged cell: own coefficients (or none) plus the row's coefficient times `coefficients`.
    auto append = [&](Symbol s, const double* own, double factor) {
        const std::size_t at = out.values.size();
        out.values.resize(at + stride);
        double* v = out.values.data() + at;
        bool any = false;
        for (std::size_t k = 0; k < stride; ++k) {
            double x = (own ? own[k] : 0.0) + factor * coefficients[k];
            if (nearZero(x)) {
                x = 0.0;
            }
            v[k] = x;
            any = any || x != 0.0;
        }
        if (any) {
            out.symbols.push_back(s);
        } else {
            out.values.resize(at);
        }
    };
    std::size_t a = 0;
    auto b = row.cells.begin();
    while (a < symbols.size() || b != row.cells.end()) {
        if (a < symbols.size() && symbols[a] == skip) {
            ++a;
        } else if (b == row.cells.end() || (a < symbols.size() && symbols[a] < b->symbol)) {
            out.symbols.push_back(symbols[a]);
            out.values.insert(out.values.end(), values.begin() + static_cast<std::ptrdiff_t>(a * stride),
                              values.begin() + static_cast<std::ptrdiff_t>((a + 1) * stride));
            ++a;
        } else if (a == symbols.size() || b->symbol < symbols[a]) {
            append(b->symbol, nullptr, b->coefficient);
            ++b;
        } else {
            append(b->symbol, values.data() + a * stride, b->coefficient);
            ++a;
            ++b;
        }
    }
    symbols.swap(out.symbols);
    values.swap(out.values);
}

void Solver::Objective::remove(Symbol s) {
    auto it = std::lower_bound(symbols.begin(), symbols.end(), s);
    if (it != symbols.end() && *it == s) {
        const auto index = static_cast<std::ptrdiff_t>(it - symbols.begin());
        symbols.erase(it);
        const auto at = values.begin() + index * static_cast<std::ptrdiff_t>(stride);
        values.erase(at, at + static_cast<std::ptrdiff_t>(stride));
    }
}

void Solver::Objective::clearLevel(std::size_t level) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        double* v = values.data() + i * stride;
        v[level] = 0.0;
        if (allZero(v, stride)) {
            continue;
        }
        if (kept != i) {
            symbols[kept] = symbols[i];
            std::copy(v, v + stride, values.data() + kept * stride);
        }
        ++kept;
    }
    symbols.resize(kept);
    values.resize(kept * stride);
}

// ---- strengths

std::size_t Solver::levelOf(double strength) const {
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        if (levels_[k].strength == strength) {
            return k;
        }
    }
    VL_ASSERT(false, "strength not in use");
    return 0;
}

std::size_t Solver::acquireLevel(double strength) {
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        if (levels_[k].strength == strength) {
            ++levels_[k].users;
            return k;
        }
    }
    // A new strength: rebuild the objective's columns, dropping those of strengths no longer in use (their
    // coefficients were cleared when their last constraint went).
    std::vector<Level> levels;
    levels.reserve(levels_.size() + 1);
    std::vector<std::size_t> from; // new column -> old column (SIZE_MAX: the new strength)
    bool placed = false;
    for (std::size_t k = 0; k <= levels_.size(); ++k) {
        if (!placed && (k == levels_.size() || levels_[k].strength < strength)) {
            levels.push_back(Level{strength, 1});
            from.push_back(SIZE_MAX);
            placed = true;
        }
        if (k < levels_.size() && levels_[k].users > 0) {
            levels.push_back(levels_[k]);
            from.push_back(k);
        }
    }
    const std::size_t stride = levels.size();
    std::vector<double> values(objective_.symbols.size() * stride, 0.0);
    for (std::size_t i = 0; i < objective_.symbols.size(); ++i) {
        for (std::size_t k = 0; k < stride; ++k) {
            if (from[k] != SIZE_MAX) {
                values[i * stride + k] = objective_.values[i * objective_.stride + from[k]];
            }
        }
    }
    objective_.values = std::move(values);
    objective_.stride = stride;
    levels_ = std::move(levels);
    coefficients_.assign(stride, 0.0);
    return static_cast<std::size_t>(std::find(from.begin(), from.end(), SIZE_MAX) - from.begin());
}

void Solver::releaseLevel(double strength) {
    const std::size_t k = levelOf(strength);
    if (--levels_[k].users == 0) {
        objective_.clearLevel(k); // what is left there is rounding
    }
}

// ---- solver

Solver::Solver() {
    reset();
}

void Solver::reset() {
    types_.assign(1, SymbolType::Invalid);
    rowOf_.assign(1, -1);
    rows_.clear();
    rowKeys_.clear();
    objective_ = Objective{};
    levels_.clear();
    coefficients_.clear();
    artificial_ = nullptr;
    infeasible_.clear();
    infos_.clear();
    freeIds_.clear();
    liveConstraints_ = 0;
    edits_.clear();
}

Solver::Symbol Solver::newSymbol(SymbolType type) {
    types_.push_back(type);
    rowOf_.push_back(-1);
    return static_cast<Symbol>(types_.size() - 1);
}

Solver::Variable Solver::newVariable() {
    return newSymbol(SymbolType::External);
}

double Solver::value(Variable variable) const {
    if (variable < rowOf_.size() && rowOf_[variable] >= 0) {
        return rows_[static_cast<std::size_t>(rowOf_[variable])].constant;
    }
    return 0.0;
}

void Solver::putRow(Symbol key, Row row) {
    rowOf_[key] = static_cast<std::int32_t>(rows_.size());
    rows_.push_back(std::move(row));
    rowKeys_.push_back(key);
}

Solver::Row Solver::takeRow(Symbol key) {
    const auto index = static_cast<std::size_t>(rowOf_[key]);
    Row row = std::move(rows_[index]);
    const std::size_t last = rows_.size() - 1;
    if (index != last) {
        rows_[index] = std::move(rows_[last]);
        rowKeys_[index] = rowKeys_[last];
        rowOf_[rowKeys_[index]] = static_cast<std::int32_t>(index);
    }
    rows_.pop_back();
    rowKeys_.pop_back();
    rowOf_[key] = -1;
    return row;
}

std::optional<Solver::ConstraintId> Solver::addConstraint(std::span<const Term> terms, double constant,
                                                          Relation relation, double strength) {
    ConstraintId id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = infos_.size();
        infos_.emplace_back();
    }
    Info& info = infos_[id];
    info = Info{};
    info.terms.assign(terms.begin(), terms.end());
    info.constant = constant;
    info.relation = relation;
    info.strength = strength;
    if (!addInternal(info)) {
        infos_[id] = Info{};
        freeIds_.push_back(id);
        return std::nullopt;
    }
    info.live = true;
    ++liveConstraints_;
    return id;
}

bool Solver::addInternal(Info& info) {
    Row row = createRow(info);
    Symbol subject = chooseSubject(row, info.tag);
    if (subject == 0 && allDummies(row)) {
        if (!nearZero(row.constant)) {
            removeEffects(info);
            return false;
        }
        subject = info.tag.marker;
    }
    if (subject == 0) {
        // A failed artificial solve leaves the tableau pivoted around the new row, so keep the old one to restore.
        auto savedRows = rows_;
        auto savedKeys = rowKeys_;
        auto savedRowOf = rowOf_;
        auto savedObjective = objective_;
        if (!addWithArtificialVariable(row)) {
            rows_ = std::move(savedRows);
            rowKeys_ = std::move(savedKeys);
            savedRowOf.resize(types_.size(), -1);
            rowOf_ = std::move(savedRowOf);
            objective_ = std::move(savedObjective);
            infeasible_.clear();
            removeEffects(info);
            return false;
        }
    } else {
        row.solveFor(subject);
        substitute(subject, row);
        putRow(subject, std::move(row));
    }
    optimize();
    return true;
}

Solver::Row Solver::createRow(Info& info) {
    Row row;
    row.constant = info.constant;
    for (const Term& term : info.terms) {
        if (nearZero(term.coefficient)) {
            continue;
        }
        if (isBasic(term.variable)) {
            row.insert(rowFor(term.variable), term.coefficient);
        } else {
            row.insert(term.variable, term.coefficient);
        }
    }
    const bool required = !(info.strength < kRequired);
    const std::size_t level = required ? 0 : acquireLevel(info.strength);
    switch (info.relation) {
    case Relation::LessOrEqual:
    case Relation::GreaterOrEqual: {
        const double coefficient = info.relation == Relation::LessOrEqual ? 1.0 : -1.0;
        const Symbol slack = newSymbol(SymbolType::Slack);
        info.tag.marker = slack;
        info.markerCoefficient = coefficient;
        row.insert(slack, coefficient);
        if (!required) {
            const Symbol error = newSymbol(SymbolType::Error);
            info.tag.other = error;
            row.insert(error, -coefficient);
            objective_.add(error, level, 1.0);
        }
        break;
    }
    case Relation::Equal:
        if (!required) {
            const Symbol plus = newSymbol(SymbolType::Error);
            const Symbol minus = newSymbol(SymbolType::Error);
            info.tag.marker = plus;
            info.tag.other = minus;
            info.markerCoefficient = -1.0;
            row.insert(plus, -1.0);
            row.insert(minus, 1.0);
            objective_.add(plus, level, 1.0);
            objective_.add(minus, level, 1.0);
        } else {
            const Symbol dummy = newSymbol(SymbolType::Dummy);
            info.tag.marker = dummy;
            info.markerCoefficient = 1.0;
            row.insert(dummy, 1.0);
        }
        break;
    }
    if (row.constant < 0.0) {
        row.reverseSign();
    }
    return row;
}

Solver::Symbol Solver::chooseSubject(const Row& row, const Tag& tag) const {
    for (const Cell& c : row.cells) {
        if (typeOf(c.symbol) == SymbolType::External) {
            return c.symbol;
        }
    }
    for (Symbol s : {tag.marker, tag.other}) {
        if (s != 0 && (typeOf(s) == SymbolType::Slack || typeOf(s) == SymbolType::Error) &&
            row.coefficientFor(s) < 0.0) {
            return s;
        }
    }
    return 0;
}

bool Solver::allDummies(const Row& row) const {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [&](const Cell& c) { return typeOf(c.symbol) == SymbolType::Dummy; });
}

bool Solver::addWithArtificialVariable(const Row& row) {
    const Symbol art = newSymbol(SymbolType::Slack);
    putRow(art, row);
    Row artificial = row;
    artificial_ = &artificial;
    optimizeArtificial(artificial);
    artificial_ = nullptr;
    const bool success = nearZero(artificial.constant);
    if (isBasic(art)) {
        Row r = takeRow(art);
        if (r.cells.empty()) {
            return success;
        }
        Symbol entering = 0;
        for (const Cell& c : r.cells) {
            if (typeOf(c.symbol) == SymbolType::Slack || typeOf(c.symbol) == SymbolType::Error) {
                entering = c.symbol;
                break;
            }
        }
        if (entering == 0) {
            return false;
        }
        r.solveFor(art, entering);
        substitute(entering, r);
        putRow(entering, std::move(r));
    }
    for (Row& r : rows_) {
        r.remove(art);
    }
    objective_.remove(art);
    return success;
}

void Solver::substitute(Symbol s, const Row& row) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].substitute(s, row) && typeOf(rowKeys_[i]) != SymbolType::External && rows_[i].constant < 0.0) {
            infeasible_.push_back(rowKeys_[i]);
        }
    }
    if (const double* v = objective_.find(s)) {
        std::copy(v, v + objective_.stride, coefficients_.begin());
        objective_.add(row, coefficients_.data(), s, scratch_);
    }
    if (artificial_) {
        artificial_->substitute(s, row);
    }
}

void Solver::pivot(Symbol leaving, Symbol entering) {
    Row row = takeRow(leaving);
    row.solveFor(leaving, entering);
    substitute(entering, row);
    putRow(entering, std::move(row));
    ++pivots_;
}

bool Solver::optimize() {
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        const Symbol entering = enteringSymbol();
        if (entering == 0) {
            return true;
        }
        const Symbol leaving = leavingRow(entering);
        if (leaving == 0) {
            return false; // unbounded objective: cannot happen with non-negative errors
        }
        pivot(leaving, entering);
    }
    return false;
}

bool Solver::optimizeArtificial(Row& artificial) {
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        auto it = std::find_if(artificial.cells.begin(), artificial.cells.end(), [&](const Cell& c) {
            return typeOf(c.symbol) != SymbolType::Dummy && c.coefficient < 0.0;
        });
        if (it == artificial.cells.end()) {
            return true;
        }
        const Symbol leaving = leavingRow(it->symbol);
        if (leaving == 0) {
            return false;
        }
        pivot(leaving, it->symbol);
    }
    return false;
}

bool Solver::dualOptimize() {
    int iterations = 0;
    while (!infeasible_.empty()) {
        const Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        if (!isBasic(leaving)) {
            continue;
        }
        const Row& current = rowFor(leaving);
        if (nearZero(current.constant) || current.constant >= 0.0) {
            continue;
        }
        const Symbol entering = dualEnteringSymbol(current);
        if (entering == 0 || ++iterations > kMaxIterations) {
            infeasible_.clear();
            return false;
        }
        pivot(leaving, entering);
    }
    return true;
}

Solver::Symbol Solver::enteringSymbol() const {
    const std::size_t n = objective_.stride;
    for (std::size_t i = 0; i < objective_.symbols.size(); ++i) {
        const Symbol s = objective_.symbols[i];
        if (typeOf(s) != SymbolType::Dummy && lexSign(objective_.values.data() + i * n, n) < 0) {
            return s;
        }
    }
    return 0;
}

Solver::Symbol Solver::dualEnteringSymbol(const Row& row) const {
    // The smallest ratio of objective vector to row coefficient, lexicographically, keeps every strength's
    // optimality while the row becomes feasible.
    Symbol entering = 0;
    const double* best = nullptr;
    double bestCoefficient = 1.0;
    for (const Cell& c : row.cells) {
        if (c.coefficient > 0.0 && typeOf(c.symbol) != SymbolType::Dummy) {
            const double* v = objective_.find(c.symbol);
            if (entering == 0 || lexRatioLess(v, c.coefficient, best, bestCoefficient, objective_.stride)) {
                entering = c.symbol;
                best = v;
                bestCoefficient = c.coefficient;
            }
        }
    }
    return entering;
}

Solver::Symbol Solver::leavingRow(Symbol entering) const {
    double ratio = std::numeric_limits<double>::max();
    Symbol found = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (typeOf(rowKeys_[i]) == SymbolType::External) {
            continue;
        }
        const double c = rows_[i].coefficientFor(entering);
        if (c < 0.0) {
            const double r = -rows_[i].constant / c;
            if (r < ratio) {
                ratio = r;
                found = rowKeys_[i];
            }
        }
    }
    return found;
}

Solver::Symbol Solver::markerLeavingRow(Symbol marker) const {
    double r1 = std::numeric_limits<double>::max(), r2 = r1;
    Symbol first = 0, second = 0, third = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const double c = rows_[i].coefficientFor(marker);
        if (c == 0.0) {
            continue;
        }
        const Symbol key = rowKeys_[i];
        if (typeOf(key) == SymbolType::External) {
            third = key;
        } else if (c < 0.0) {
            const double r = -rows_[i].constant / c;
            if (r < r1) {
                r1 = r;
                first = key;
            }
        } else {
            const double r = rows_[i].constant / c;
            if (r < r2) {
                r2 = r;
                second = key;
            }
        }
    }
    return first ? first : (second ? second : third);
}

void Solver::removeMarkerEffects(Symbol marker, std::size_t level) {
    if (marker == 0 || typeOf(marker) != SymbolType::Error) {
        return;
    }
    if (isBasic(marker)) {
        std::fill(coefficients_.begin(), coefficients_.end(), 0.0);
        coefficients_[level] = -1.0;
        objective_.add(rowFor(marker), coefficients_.data(), 0, scratch_);
    } else {
        objective_.add(marker, level, -1.0);
    }
}

void Solver::removeEffects(const Info& info) {
    if (!(info.strength < kRequired)) {
        return;
    }
    const std::size_t level = levelOf(info.strength);
    removeMarkerEffects(info.tag.marker, level);
    removeMarkerEffects(info.tag.other, level);
    releaseLevel(info.strength);
}

void Solver::removeConstraint(ConstraintId id) {
    if (!hasConstraint(id)) {
        return;
    }
    removeInternal(infos_[id]);
    infos_[id] = Info{};
    freeIds_.push_back(id);
    --liveConstraints_;
}

void Solver::removeInternal(Info& info) {
    removeEffects(info);
    const Symbol marker = info.tag.marker;
    if (isBasic(marker)) {
        takeRow(marker);
    } else {
        const Symbol leaving = markerLeavingRow(marker);
        if (leaving != 0) {
            Row row = takeRow(leaving);
            row.solveFor(leaving, marker);
            substitute(marker, row);
        }
    }
    optimize();
}

bool Solver::hasConstraint(ConstraintId id) const {
    return id < infos_.size() && infos_[id].live;
}

double Solver::constantOf(ConstraintId id) const {
    return hasConstraint(id) ? infos_[id].constant : 0.0;
}

void Solver::applyConstantDelta(const Info& info, double delta) {
    // The new constraint is the old one with its marker m replaced by m' + delta / k (k: the marker's
    // coefficient in the original row), so only rows holding m move.
    const Symbol m = info.tag.marker;
    const double shift = delta / info.markerCoefficient;
    if (isBasic(m)) {
        Row& row = rowFor(m);
        row.constant -= shift;
        if (row.constant < 0.0) {
            infeasible_.push_back(m);
        }
        return;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const double c = rows_[i].coefficientFor(m);
        if (c != 0.0) {
            rows_[i].constant += c * shift;
            if (rows_[i].constant < 0.0 && typeOf(rowKeys_[i]) != SymbolType::External) {
                infeasible_.push_back(rowKeys_[i]);
            }
        }
    }
}

void Solver::collectInfeasibleRows() {
    infeasible_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (typeOf(rowKeys_[i]) != SymbolType::External && rows_[i].constant < 0.0 && !nearZero(rows_[i].constant)) {
            infeasible_.push_back(rowKeys_[i]);
        }
    }
}

bool Solver::setConstant(ConstraintId id, double constant) {
    if (!hasConstraint(id)) {
        return false;
    }
    Info& info = infos_[id];
    const double delta = constant - info.constant;
    if (delta == 0.0) {
        return true;
    }
    const bool redundantRequired = typeOf(info.tag.marker) == SymbolType::Dummy && isBasic(info.tag.marker);
    if (!redundantRequired) {
        applyConstantDelta(info, delta);
        if (dualOptimize()) {
            info.constant = constant;
            return true;
        }
        // Required constraints conflict under the new constant: restore the old system, then retry as a fresh add
        // so the failure is handled (and reported) like any unsatisfiable constraint.
        applyConstantDelta(info, -delta);
        collectInfeasibleRows();
        dualOptimize();
    }
    removeInternal(info);
    info.constant = constant;
    info.tag = Tag{};
    if (!addInternal(info)) {
        infos_[id] = Info{};
        freeIds_.push_back(id);
        --liveConstraints_;
        return false;
    }
    return true;
}

void Solver::addEditVariable(Variable variable, double strength) {
    if (edits_.count(variable)) {
        return;
    }
    const Term term{variable, 1.0};
    const double clamped = std::min(strength, strengthForPriority(999.9));
    if (auto id = addConstraint(std::span<const Term>(&term, 1), 0.0, Relation::Equal, clamped)) {
        edits_[variable] = Edit{*id};
    }
}

void Solver::removeEditVariable(Variable variable) {
    auto it = edits_.find(variable);
    if (it == edits_.end()) {
        return;
    }
    removeConstraint(it->second.constraint);
    edits_.erase(it);
}

bool Solver::hasEditVariable(Variable variable) const {
    return edits_.count(variable) != 0;
}

void Solver::suggestValue(Variable variable, double value) {
    auto it = edits_.find(variable);
    VL_ASSERT(it != edits_.end(), "unknown edit variable");
    setConstant(it->second.constraint, -value);
}

} // namespace ui
