#pragma once
// Frame animations made from a list of image file names.
namespace engine {
class Animate;
}
class QUVArray;

class QUVFrameAnimation {
public:
    // An animate action over one frame per name (engine strings, in order), `delay` seconds each.
    static engine::Animate* applyFrame(float delay, QUVArray* names);
};
