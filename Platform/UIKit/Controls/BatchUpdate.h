#pragma once
// The changes of one batch of table or collection updates: sections and rows deleted and reloaded (old
// indices), inserted (new indices) and moved. Checks the batch against the counts before and after, as the
// platform does, and maps an old index path to where it is after the batch.

#include "UIKit/Controls/IndexPath.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

class BatchUpdate {
public:
    void deleteSection(long section) { deletedSections_.insert(section); }
    void insertSection(long section) { insertedSections_.insert(section); }
    void reloadSection(long section) { reloadedSections_.insert(section); }
    void moveSection(long from, long to);
    void deleteRow(const IndexPath& p) { deletedRows_.insert(p); }
    void insertRow(const IndexPath& p) { insertedRows_.insert(p); }
    void reloadRow(const IndexPath& p) { reloadedRows_.insert(p); }
    void moveRow(const IndexPath& from, const IndexPath& to);
    // Many at once, as the views' update calls pass them.
    void deleteSections(const std::set<long>& sections) { deletedSections_.insert(sections.begin(), sections.end()); }
    void insertSections(const std::set<long>& sections) { insertedSections_.insert(sections.begin(), sections.end()); }
    void reloadSections(const std::set<long>& sections) { reloadedSections_.insert(sections.begin(), sections.end()); }
    void deleteRows(const std::vector<IndexPath>& paths) { deletedRows_.insert(paths.begin(), paths.end()); }
    void insertRows(const std::vector<IndexPath>& paths) { insertedRows_.insert(paths.begin(), paths.end()); }
    void reloadRows(const std::vector<IndexPath>& paths) { reloadedRows_.insert(paths.begin(), paths.end()); }

    [[nodiscard]] bool empty() const;

    // Asserts with the platform's messages when the counts do not add up. `row` is "row" or "item".
    void validate(const std::vector<long>& oldCounts, const std::vector<long>& newCounts, const std::string& row) const;

    // Where an old section or row is after the batch; nullopt when deleted (or its section was).
    [[nodiscard]] std::optional<long> mapSection(long oldSection) const;
    [[nodiscard]] std::optional<IndexPath> mapRow(const IndexPath& oldPath) const;
    // True for rows whose content is replaced (reloaded rows and rows of reloaded sections).
    [[nodiscard]] bool isReloaded(const IndexPath& oldPath) const;

    // The rows of `oldPaths` that remain, at their new paths.
    [[nodiscard]] std::set<IndexPath> mapRows(const std::set<IndexPath>& oldPaths) const;
    // The visible cells that remain, at their new paths; `recycle(oldPath, cell)` takes the others (deleted
    // or reloaded).
    template <class Cell, class Recycle>
    [[nodiscard]] std::map<IndexPath, Cell> mapVisibleCells(const std::map<IndexPath, Cell>& cells,
                                                            Recycle&& recycle) const {
        std::map<IndexPath, Cell> kept;
        for (const auto& [p, cell] : cells) {
            const auto moved = mapRow(p);
            if (!moved || isReloaded(p)) {
                recycle(p, cell);
            } else {
                kept[*moved] = cell;
            }
        }
        return kept;
    }

private:
    std::set<long> deletedSections_;
    std::set<long> insertedSections_;
    std::set<long> reloadedSections_;
    std::set<IndexPath> deletedRows_;
    std::set<IndexPath> insertedRows_;
    std::set<IndexPath> reloadedRows_;
    std::vector<std::pair<IndexPath, IndexPath>> movedRows_;
    std::vector<std::pair<long, long>> movedSections_;
};

} // namespace ui
