/*
 * Appends a pair when a contact begins and erases one equal record when it ends, leaving the
 * others in order.
 */
#include "minigames/Physics/MyContactListener.h"

#include <algorithm>

void MyContactListener::BeginContact(b2Contact* contact) {
    Touching_Pairs.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void MyContactListener::EndContact(b2Contact* contact) {
    const MyContact pair{contact->GetFixtureA(), contact->GetFixtureB()};
    auto it = std::find(Touching_Pairs.begin(), Touching_Pairs.end(), pair);
    if (it != Touching_Pairs.end()) Touching_Pairs.erase(it);
}
