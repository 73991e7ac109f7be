#pragma once
// The changes of one batch of table or collection updates: sections and rows deleted and reloaded (old
// indices), inserted (new indices) and moved. Checks the batch against the counts before and after, as the
// platform does, and maps an old index path to where it is after the batch.

#include "UIKit/Controls/IndexPath.h"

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

    [[nodiscard]] bool empty() const;

    // Asserts with the platform's messages when the counts do not add up. `row` is "row" or "item".
    void validate(const std::vector<long>& oldCounts, const std::vector<long>& newCounts, const std::string& row) const;

    // Where an old section or row is after the batch; nullopt when deleted (or its section was).
    [[nodiscard]] std::optional<long> mapSection(long oldSection) const;
    [[nodiscard]] std::optional<IndexPath> mapRow(const IndexPath& oldPath) const;
    // True for rows whose content is replaced (reloaded rows and rows of reloaded sections).
    [[nodiscard]] bool isReloaded(const IndexPath& oldPath) const;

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
