#include "UIKit/Controls/BatchUpdate.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>

namespace ui {

void BatchUpdate::moveSection(long from, long to) {
    movedSections_.emplace_back(from, to);
}

void BatchUpdate::moveRow(const IndexPath& from, const IndexPath& to) {
    movedRows_.emplace_back(from, to);
}

bool BatchUpdate::empty() const {
    return deletedSections_.empty() && insertedSections_.empty() && reloadedSections_.empty() && deletedRows_.empty() &&
           insertedRows_.empty() && reloadedRows_.empty() && movedRows_.empty() && movedSections_.empty();
}

std::optional<long> BatchUpdate::mapSection(long old) const {
    for (const auto& [from, to] : movedSections_) {
        if (from == old) {
            return to;
        }
    }
    if (deletedSections_.contains(old)) {
        return std::nullopt;
    }
    // Sections leaving (deleted or moved away) before it shift it up; sections arriving at or before the
    // resulting index shift it down.
    long s = old;
    for (long d : deletedSections_) {
        s -= d < old ? 1 : 0;
    }
    for (const auto& [from, to] : movedSections_) {
        s -= from < old ? 1 : 0;
    }
    std::set<long> arriving = insertedSections_;
    for (const auto& [from, to] : movedSections_) {
        arriving.insert(to);
    }
    for (long a : arriving) {
        if (a <= s) {
            ++s;
        }
    }
    return s;
}

std::optional<IndexPath> BatchUpdate::mapRow(const IndexPath& old) const {
    for (const auto& [from, to] : movedRows_) {
        if (from == old) {
            return to;
        }
    }
    if (deletedRows_.contains(old)) {
        return std::nullopt;
    }
    const auto section = mapSection(old.section);
    if (!section) {
        return std::nullopt;
    }
    long r = old.row;
    for (const auto& d : deletedRows_) {
        r -= (d.section == old.section && d.row < old.row) ? 1 : 0;
    }
    for (const auto& [from, to] : movedRows_) {
        r -= (from.section == old.section && from.row < old.row) ? 1 : 0;
    }
    std::set<long> arriving;
    for (const auto& i : insertedRows_) {
        if (i.section == *section) {
            arriving.insert(i.row);
        }
    }
    for (const auto& [from, to] : movedRows_) {
        if (to.section == *section) {
            arriving.insert(to.row);
        }
    }
    for (long a : arriving) {
        if (a <= r) {
            ++r;
        }
    }
    return IndexPath{*section, r};
}

bool BatchUpdate::isReloaded(const IndexPath& old) const {
    return reloadedRows_.contains(old) || reloadedSections_.contains(old.section);
}

void BatchUpdate::validate(const std::vector<long>& oldCounts, const std::vector<long>& newCounts,
                           const std::string& row) const {
    const long oldSections = static_cast<long>(oldCounts.size());
    const long newSections = static_cast<long>(newCounts.size());
    const long inserted = static_cast<long>(insertedSections_.size());
    const long deleted = static_cast<long>(deletedSections_.size());
    VL_ASSERT(newSections == oldSections + inserted - deleted,
              "Invalid update: invalid number of sections. The number of sections contained in the %s view after the "
              "update (%ld) must be equal to the number of sections contained in the %s view before the update (%ld), "
              "plus or minus the number of sections inserted or deleted (%ld inserted, %ld deleted).",
              row == "row" ? "table" : "collection", newSections, row == "row" ? "table" : "collection", oldSections,
              inserted, deleted);
    for (long s : deletedSections_) {
        VL_ASSERT(s >= 0 && s < oldSections,
                  "attempt to delete section %ld, but there are only %ld sections before the update", s, oldSections);
    }
    for (long s : insertedSections_) {
        VL_ASSERT(s >= 0 && s < newSections,
                  "attempt to insert section %ld but there are only %ld sections after the update", s, newSections);
    }
    for (const auto& p : deletedRows_) {
        VL_ASSERT(p.section >= 0 && p.section < oldSections && p.row >= 0 &&
                      p.row < oldCounts[static_cast<std::size_t>(p.section)],
                  "attempt to delete %s %ld from section %ld which only contains %ld %ss before the update",
                  row.c_str(), p.row, p.section,
                  p.section >= 0 && p.section < oldSections ? oldCounts[static_cast<std::size_t>(p.section)] : 0L,
                  row.c_str());
    }
    for (const auto& p : insertedRows_) {
        VL_ASSERT(
            p.section >= 0 && p.section < newSections && p.row >= 0 &&
                p.row < newCounts[static_cast<std::size_t>(p.section)],
            "attempt to insert %s %ld into section %ld, but there are only %ld %ss in section %ld after the update",
            row.c_str(), p.row, p.section,
            p.section >= 0 && p.section < newSections ? newCounts[static_cast<std::size_t>(p.section)] : 0L,
            row.c_str(), p.section);
    }
    // Each section present before and after (not inserted, deleted or reloaded) must balance.
    for (long old = 0; old < oldSections; ++old) {
        if (reloadedSections_.contains(old)) {
            continue;
        }
        const auto now = mapSection(old);
        if (!now || insertedSections_.contains(*now) || *now >= newSections) {
            continue;
        }
        const bool movedSection =
            std::any_of(movedSections_.begin(), movedSections_.end(), [&](const auto& m) { return m.first == old; });
        if (movedSection) {
            continue;
        }
        long ins = 0, del = 0, in = 0, out = 0;
        for (const auto& p : insertedRows_) {
            ins += p.section == *now ? 1 : 0;
        }
        for (const auto& p : deletedRows_) {
            del += p.section == old ? 1 : 0;
        }
        for (const auto& [from, to] : movedRows_) {
            in += (to.section == *now && from.section != old) ? 1 : 0;
            out += (from.section == old && to.section != *now) ? 1 : 0;
        }
        const long before = oldCounts[static_cast<std::size_t>(old)];
        const long after = newCounts[static_cast<std::size_t>(*now)];
        VL_ASSERT(after == before + ins - del + in - out,
                  "Invalid update: invalid number of %ss in section %ld. The number of %ss contained in an existing "
                  "section after the update (%ld) must be equal to the number of %ss contained in that section before "
                  "the update (%ld), plus or minus the number of %ss inserted or deleted from that section (%ld "
                  "inserted, %ld deleted) and plus or minus the number of %ss moved into or out of that section (%ld "
                  "moved in, %ld moved out).",
                  row.c_str(), *now, row.c_str(), after, row.c_str(), before, row.c_str(), ins, del, row.c_str(), in,
                  out);
    }
}

std::set<IndexPath> BatchUpdate::mapRows(const std::set<IndexPath>& oldPaths) const {
    std::set<IndexPath> out;
    for (const auto& p : oldPaths) {
        if (auto moved = mapRow(p)) {
            out.insert(*moved);
        }
    }
    return out;
}

} // namespace ui
