/*
 * Lays out the pillar course from random draws and judges a set of boxes, with no state kept
 * between calls.
 */
#include "FlappyRules.h"

namespace flappy {

std::vector<Pillar> buildCourse(engine::Random& random) {
    std::vector<Pillar> course;
    course.reserve(kPillarCount);
    float x = kFirstPillarX;
    for (int i = 1; i <= kPillarCount; ++i) {
        Pillar p;
        p.tag = kFirstPillarTag + i - 1;
        p.high = i % 2 == 1;
        float y = p.high ? 650.0f + static_cast<float>(random.arc4random() % 251)
                         : static_cast<float>(random.arc4random() * 400.0 / 4294967296.0 - 150);
        p.position = {x, y};
        course.push_back(p);
        // Height is drawn before the gap, so one random sequence gives one course; with x at 768
        // the next pillar lands between 1168 and 1268.
        x += 400 + static_cast<float>(random.arc4random() % 101);
    }
    return course;
}

Count countPillars(const std::vector<engine::Rect>& pillarBoxes, const engine::Rect& hitBox,
                   const engine::Rect& paceBox) {
    Count c;
    for (const engine::Rect& box : pillarBoxes) {
        if (box.intersects(hitBox)) c.crashed = true;
        if (box.maxX() < paceBox.minX()) ++c.passed;
    }
    return c;
}

} // namespace flappy
