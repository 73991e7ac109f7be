#pragma once
// The file a stand-in SDK writes what the real one would send to its service: one JSON line per record in
// <data>/<folder>/<name>.log, appended as records come. Writing never fails the caller (a file that can't
// be opened drops the line). Safe from any thread.

#include "Foundation/Core/Value.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace standin {

class LocalLog {
public:
    LocalLog(std::string folder, std::string name);
    ~LocalLog();
    LocalLog(const LocalLog&) = delete;
    LocalLog& operator=(const LocalLog&) = delete;

    void append(const ns::Value& record);
    void append(const std::vector<ns::Value>& records);
    // Where the lines go (the folder is made on first write).
    [[nodiscard]] const std::string& path() const { return path_; }
    // The records written so far, read back from the file (for tests).
    [[nodiscard]] std::vector<ns::Value> readBack() const;

private:
    void open();

    std::string folder_;
    std::string path_;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

} // namespace standin
