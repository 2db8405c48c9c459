#pragma once
// What a node must offer for the progress actions to drive it (progress timers implement it).
namespace engine {

class Progressable {
public:
    virtual ~Progressable() = default;
    // Percentage shown, 0 to 100.
    virtual void setPercentage(float percentage) = 0;
    virtual float percentage() const = 0;
};

} // namespace engine
