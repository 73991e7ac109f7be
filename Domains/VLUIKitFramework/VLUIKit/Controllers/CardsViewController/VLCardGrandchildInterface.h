#pragma once
// Adopted by each step screen of a card: whether its input is complete, and whether it is being shown
// again for a complete card (and must be shown although complete).

class VLCardGrandchildInterface {
public:
    virtual ~VLCardGrandchildInterface() = default;
    [[nodiscard]] virtual bool isComplete() const = 0;
    virtual void setIsComplete(bool complete) = 0;
    [[nodiscard]] virtual bool revisit() const = 0;
    virtual void setRevisit(bool revisit) = 0;
};
