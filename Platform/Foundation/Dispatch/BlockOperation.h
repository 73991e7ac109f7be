#pragma once
// An operation whose work is a block.

#include "Foundation/Dispatch/Operation.h"

#include <functional>
#include <memory>

namespace ns {

class BlockOperation : public Operation {
public:
    explicit BlockOperation(std::function<void()> block) : block_(std::move(block)) {}

    [[nodiscard]] static std::shared_ptr<BlockOperation> blockOperationWithBlock(std::function<void()> block) {
        return std::make_shared<BlockOperation>(std::move(block));
    }

    [[nodiscard]] std::string className() const override { return "BlockOperation"; }
    void main() override {
        if (block_) {
            block_();
        }
    }

private:
    std::function<void()> block_;
};

} // namespace ns
