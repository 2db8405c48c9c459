/*
 * Keeps the state of a card game and makes its random draws, without drawing anything. Once
 * pictures and cards are dealt, turn and judge take turns: turn opens a card and blocks selection
 * at the second, and judge settles the two and clears the count. The block stays until the caller
 * sets Is_Select_Allowed again.
 */
#include "minigames/CardSwap/SwapCardRules.h"

#include <engine/Clock.h>

#include <algorithm>

namespace swapcard {

engine::Vec2 Slot_Position(int slot) {
    static constexpr float kColumns[] = {648, 472, 296, 120};
    static constexpr float kRows[] = {180, 380, 580, 780};
    slot = std::clamp(slot, 0, kCards - 1);
    // Slot 6 gives column index 1 and row index 2, so (472, 580).
    return {kColumns[slot / 4], kRows[slot % 4]};
}

Pair_Order_Draw RND_NO_GENERATOR(engine::Random& random) {
    Pair_Order_Draw result;
    std::array<bool, kPairs + 1> used{};
    int count = 0;
    while (count < kPairs) {
        // The low three bits plus 1 give 1 to 8, which is why used has nine entries. A repeat is
        // recorded in Draws and drawn again.
        const int r = int(random.arc4random() & 7) + 1;
        result.Draws.push_back(r);
        if (used[r]) continue;
        used[r] = true;
        result.Pair_Order[count++] = r;
    }
    return result;
}

std::array<int, kCards> RND_CARD_POSITION(engine::Random& random) {
    std::array<int, kCards> cardInSlot{};
    std::array<bool, kCards> dealt{};
    for (int slot = 0; slot < kCards; ++slot) {
        int card;
        // The low four bits give 0 to 15; drawing repeats until a card comes up that no earlier
        // slot holds.
        do card = int(random.arc4random() & 15);
        while (dealt[card]);
        dealt[card] = true;
        cardInSlot[slot] = card;
    }
    return cardInSlot;
}

bool Board::turn(int slot, int card) {
    if (!Is_Select_Allowed || Is_Game_Over) return false;
    if (slot < 0 || slot >= kCards || card < 0 || card >= kCards || Card_Open[card]) return false;
    Card_Open[card] = true;
    if (Open_Count == 0) {
        First_Card = card, First_Slot = slot, First_Tag = Card_Tag(card);
        Open_Count = 1;
    } else {
        Second_Card = card, Second_Slot = slot, Second_Tag = Card_Tag(card);
        Open_Count = 2;
        Is_Select_Allowed = false;
    }
    return true;
}

Judgement Board::judge() {
    if (Open_Count != 2) return Judgement::None;
    Open_Count = 0;
    if (First_Tag == Second_Tag) {
        // Real tags start at 1001, so 1 and 2 match no card nor each other.
        First_Tag = 1;
        Second_Tag = 2;
        return Judgement::Pair;
    }
    Card_Open[First_Card] = false;
    Card_Open[Second_Card] = false;
    return Judgement::Mismatch;
}

bool Board::allOpen() const {
    return std::all_of(Card_Open.begin(), Card_Open.end(), [](bool open) { return open; });
}

int Score(const std::array<bool, kCards>& cardOpen) {
    const int open = int(std::count(cardOpen.begin(), cardOpen.end(), true));
    return open == kCards ? 20 : open;
}

} // namespace swapcard
