#pragma once
// The rules of card swap, apart from drawing: the grid, the shuffles, turning two cards, judging
// them as a pair or a mismatch, and the score of the open cards.
#include <engine/Geometry.h>

#include <array>
#include <vector>

namespace engine {
class Random;
}

namespace swapcard {

constexpr int kCards = 16;
constexpr int kPairs = 8;

// Slot k lies in column k / 4 and row k mod 4: slot 0 bottom right, slot 15 top left.
engine::Vec2 Slot_Position(int slot);

// The picture numbers 1..8 in a random order, and every draw made on the way (duplicates too),
// in the order drawn.
struct Pair_Order_Draw {
    std::array<int, kPairs> Pair_Order{};
    std::vector<int> Draws;
};
Pair_Order_Draw RND_NO_GENERATOR(engine::Random& random);

// Which card lies in each slot: entry s is the card dealt to slot s.
std::array<int, kCards> RND_CARD_POSITION(engine::Random& random);

// The picture tag of card c: the two cards of a pair share it.
constexpr int Card_Tag(int card) { return 1001 + card / 2; }

enum class Judgement { None, Pair, Mismatch };

// One game's cards: which are face up, and the attempt in progress.
struct Board {
    std::array<bool, kCards> Card_Open{};
    int Open_Count = 0;
    int First_Card = -1, First_Slot = -1, First_Tag = 0;
    int Second_Card = -1, Second_Slot = -1, Second_Tag = 0;
    bool Is_Select_Allowed = true;
    bool Is_Game_Over = false;

    // Turns the card under the touch; false (nothing happens) for no card or slot (-1), an open
    // card, a found pair, or while selection is blocked.
    bool turn(int slot, int card);
    // At touch end: judges two turned cards. A mismatch turns both back; a pair stays open.
    Judgement judge();
    bool allOpen() const;
};

// The score of a finished game: the open cards, and 20 once all sixteen are open.
int Score(const std::array<bool, kCards>& cardOpen);

} // namespace swapcard
