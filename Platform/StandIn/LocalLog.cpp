#include "StandIn/LocalLog.h"

#include "Foundation/IO/FileManager.h"

#include <fstream>

namespace standin {

LocalLog::LocalLog(std::string folder, std::string name)
    : folder_(std::move(folder)), path_(ns::FileManager::dataDirectory() + "/" + folder_ + "/" + name + ".log") {}

LocalLog::~LocalLog() {
    if (file_) {
        std::fclose(file_);
    }
}

void LocalLog::open() {
    if (!file_) {
        (void)ns::FileManager::dataSubdirectory(folder_);
        file_ = std::fopen(path_.c_str(), "a");
    }
}

void LocalLog::append(const ns::Value& record) {
    append(std::vector<ns::Value>{record});
}

void LocalLog::append(const std::vector<ns::Value>& records) {
    std::string text;
    for (const auto& record : records) {
        text += record.jsonString();
        text += '\n';
    }
    std::lock_guard lock(mutex_);
    open();
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fflush(file_);
    }
}

std::vector<ns::Value> LocalLog::readBack() const {
    std::vector<ns::Value> out;
    std::lock_guard lock(mutex_);
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) {
        if (auto value = ns::Value::parseJSON(line, true)) {
            out.push_back(std::move(*value));
        }
    }
    return out;
}

} // namespace standin
