/*
 * Plays the card game on screen: it builds the sprites, turns touches into moves on Board and
 * animates the result that Board reports. A touch start finds the slot and card under the finger
 * and opens them; the touch end judges the attempt once two are open, and a delayed callback
 * allows the next one. Covers and their hit areas are indexed by slot, images and theirs by card,
 * and the shuffled deal ties the two orders together. The game ends in End_Game when all cards are
 * open, or in Timer when the countdown runs out.
 */
#include "minigames/CardSwap/SwapCard.h"

#include "home/ZubNodes.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

#include <string>

namespace {

const MiniGameRegistration kRegistration{9, &SwapCard::scene};

// Far outside the layout: sprites wait here until they are dealt a slot or, for the flip backs,
// until a card is turned.
constexpr engine::Vec2 kParked{10000, 10000};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 10;
    s.Screen_Name = "SwapCard";
    s.Countdown_Seconds = 60;
    s.Play_Button_Position = {384, 302};
    s.Red_Time_From = 9;
    return s;
}

engine::Audio& audio() { return engine::Director::get().audio(); }

// The two halves of a flip: the width shrinks to 0 while the height stays, so the card seems to
// stand edge-on, and unflatten widens it again.
engine::FiniteTimeAction* flatten(float seconds) { return engine::ScaleTo::create(seconds, 0, 1); }
engine::FiniteTimeAction* unflatten(float seconds) { return engine::ScaleTo::create(seconds, 1, 1); }
engine::FiniteTimeAction* wait(float seconds) { return engine::DelayTime::create(seconds); }

} // namespace

SwapCard::SwapCard() : MiniGameFrame(settings()) {}

void SwapCard::Setup_Scene() {
    Empty_Texture_Cache();
    Board = {};

    auto* background = zubnodes::image("Zub_Backgraound_memory.png");
    background->setPosition(384, 512);
    addChild(background);

    // Fills Pair_Order, which the loop below reads to choose the pictures.
    RND_NO_GENERATOR();
    for (int c = 0; c < swapcard::kCards; ++c) {
        // Neighbouring cards share a picture: cards 6 and 7 both take Pair_Order[3], and Card_Tag
        // gives both the tag 1004.
        const int picture = Pair_Order[c / 2];
        auto* image = zubnodes::image("Memory_Image_" + std::to_string(picture) + ".png");
        image->setPosition(kParked);
        // Zero width keeps the picture unseen until Turn_Card widens it.
        image->setScale(0, 1);
        image->setTag(swapcard::Card_Tag(c));
        addChild(image, 5);
        Card_Images[c] = image;
        if (c % 2 == 1) engine::log("random no[%d] : %d", c, picture);

        Card_Covers[c] = zubnodes::image("Zub_Front_Card.png");
        addChild(Card_Covers[c], 20);
        // Each index gets two hit areas, one that stays with the slot and one that goes wherever
        // the card is dealt.
        for (auto* hit : {&Slot_Hit_Sprites[c], &Image_Hit_Sprites[c]}) {
            *hit = zubnodes::image("SC_Card_Image_Hide.png");
            (*hit)->setPosition(kParked);
            addChild(*hit, 0);
        }
    }
    for (int k = 0; k < swapcard::kCards; ++k) {
        Slot_Positions[k] = swapcard::Slot_Position(k);
        Card_Covers[k]->setPosition(Slot_Positions[k]);
        Slot_Hit_Sprites[k]->setPosition(Slot_Positions[k]);
    }
    for (auto*& back : Flip_Backs) {
        back = zubnodes::image("Zub_Back_Card.png");
        back->setPosition(kParked);
        back->setScale(0, 1);
        addChild(back, 3);
    }
    // Must follow the loop that fills Slot_Positions, because the deal copies its positions from
    // there.
    RND_CARD_POSITION();

    // The top bar sits a little higher, shows no score and writes the time in its panel.
    Create_Top_Panel({379, 955});
    Create_Pause_And_Leave();
    const auto panel = Top_Panel->contentSize();
    Time_Button = zubnodes::image("Zub_Time_Button.png");
    Time_Button->setPosition(panel.width / 6.3f, panel.height / 2.3f);
    Top_Panel->addChild(Time_Button, 20);
    Time_Label = engine::LabelTTF::create("60", "Cheeseburger.ttf", 40);
    Time_Label->setPosition(Time_Button->contentSize().width / 1.5f, panel.height / 3.5f);
    Top_Panel->addChild(Time_Label, 20);
    Time_Left = 60;
}

void SwapCard::RND_NO_GENERATOR() {
    const auto draw = swapcard::RND_NO_GENERATOR(engine::Director::get().random());
    for (int r : draw.Draws) engine::log("random no : %d", r);
    Pair_Order = draw.Pair_Order;
    engine::log("Random No Generate Complete");
}

void SwapCard::RND_CARD_POSITION() {
    const auto cardInSlot = swapcard::RND_CARD_POSITION(engine::Director::get().random());
    for (int slot = 0; slot < swapcard::kCards; ++slot) {
        // Images move to the slot they were dealt, while covers stay in slot order; from here on a
        // card's index and its slot's index usually differ.
        const int card = cardInSlot[slot];
        Card_Images[card]->setPosition(Slot_Positions[slot]);
        Image_Hit_Sprites[card]->setPosition(Slot_Positions[slot]);
    }
    engine::log("Card Random Assign Comp.");
}

void SwapCard::onTouchesBegan(const engine::TouchSet& touches) {
    // Read before the base handler runs, so that a touch which starts the game is still known as
    // the starting touch and turns no card.
    Is_Start_Touch_ = !Is_Game_Started;
    MiniGameFrame::onTouchesBegan(touches);
}

void SwapCard::CardSelectionAllow(float) { Board.Is_Select_Allowed = true; }

void SwapCard::Game_Touches_Began(const engine::TouchSet&) {
    if (!Is_Game_Started || Is_Start_Touch_ || !Board.Is_Select_Allowed || Is_Game_Over) return;
    // Slot and card are looked up separately because the cover is found by slot and the picture by
    // card; -1 means none was hit, and Board.turn refuses it.
    int slot = -1, card = -1;
    for (int k = 0; k < swapcard::kCards; ++k)
        if (Slot_Hit_Sprites[k]->numberOfRunningActions() == 0 &&
            Slot_Hit_Sprites[k]->boundingBox().containsPoint(Touch_Point))
            slot = k;
    for (int c = 0; c < swapcard::kCards; ++c)
        if (Slot_Hit_Sprites[c]->numberOfRunningActions() == 0 &&
            Image_Hit_Sprites[c]->boundingBox().containsPoint(Touch_Point))
            card = c;
    Turn_Card(slot, card);
}

void SwapCard::Turn_Card(int slot, int card) {
    // Taken before turn() raises the count: 0 means this is the first card of the attempt and
    // picks the first flip back, 1 picks the second.
    const int before = Board.Open_Count;
    // A touch beside the cards, on an open card or on a found pair turns nothing.
    if (!Board.turn(slot, card)) return;
    engine::log("Plain_Selection  : %d\nSwap_Selection : %d", slot, card);

    auto* cover = Card_Covers[slot];
    // The cover narrows for 0.3 s while the image and the back wait just as long, then those widen
    // for 0.3 s, so the two halves read as one flip of 0.6 s.
    cover->runAction(engine::Sequence::create({flatten(0.3f), engine::Hide::create(), wait(0.3f)}));
    auto* image = Card_Images[card];
    image->runAction(engine::Sequence::create({wait(0.3f), engine::Show::create(), unflatten(0.3f)}));

    audio().playEffect("card flip.ogg");
    auto* back = Flip_Backs[before == 0 ? 0 : 1];
    // The back may still be closing from the last mismatch: that ends with a Hide at 1.55 s, but
    // selection reopens at 1.5 s. Without the stop, the old Hide could blank the card just turned.
    back->stopAllActions();
    back->setPosition(image->position() + engine::Vec2{0, 5});
    // After a found pair the back was shrunk to 0 in both directions; unflatten brings back its
    // height as well as its width.
    back->runAction(engine::Sequence::create({wait(0.3f), engine::Show::create(), unflatten(0.3f)}));
}

void SwapCard::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    if (!Is_Game_Started) return;
    // Judging waits for the finger to lift, so a touch end with a single open card changes
    // nothing.
    if (Board.Open_Count == 2) Judge();
    if (Board.allOpen() && !Is_Game_Over) End_Game();
}

void SwapCard::Judge() {
    const int first = Board.First_Card, second = Board.Second_Card;
    const int firstSlot = Board.First_Slot, secondSlot = Board.Second_Slot;
    const auto judgement = Board.judge();
    if (judgement == swapcard::Judgement::Pair) {
        audio().stopAllEffects();
        audio().playEffect("on match.ogg");
        for (engine::Node* node : {static_cast<engine::Node*>(Card_Images[first]), static_cast<engine::Node*>(Card_Images[second]),
                                   static_cast<engine::Node*>(Card_Covers[firstSlot]), static_cast<engine::Node*>(Card_Covers[secondSlot]),
                                   static_cast<engine::Node*>(Flip_Backs[0]), static_cast<engine::Node*>(Flip_Backs[1])})
            node->runAction(engine::Sequence::create({wait(1), engine::ScaleTo::create(0.5f, 0)}));
        // The found cards' hit areas vanish, so they take no more touches.
        for (engine::Node* hit : {Image_Hit_Sprites[first], Image_Hit_Sprites[second], Slot_Hit_Sprites[firstSlot], Slot_Hit_Sprites[secondSlot]})
            hit->runAction(engine::ScaleTo::create(0.1f, 0));
    } else if (judgement == swapcard::Judgement::Mismatch) {
        // Image and back are flat after 1.3 + 0.25 = 1.55 s, exactly when the covers below start
        // to widen.
        for (engine::Node* node : {static_cast<engine::Node*>(Flip_Backs[0]), static_cast<engine::Node*>(Flip_Backs[1]),
                                   static_cast<engine::Node*>(Card_Images[first]), static_cast<engine::Node*>(Card_Images[second])})
            node->runAction(engine::Sequence::create({wait(1.3f), flatten(0.25f), engine::Hide::create()}));
        for (engine::Node* cover : {Card_Covers[firstSlot], Card_Covers[secondSlot]})
            cover->runAction(engine::Sequence::create({wait(1.55f), engine::Show::create(), unflatten(0.25f)}));
    } else {
        return;
    }
    // Board.turn blocked selection at the second card, and this callback is what lifts the block.
    // A found pair has just finished shrinking by then: 1 + 0.5 s.
    scheduleOnce(&SwapCard::CardSelectionAllow, 1.5f);
}

void SwapCard::End_Game() {
    // Also cancels the CardSelectionAllow that Judge has just scheduled for the last pair, so
    // selection stays blocked.
    unscheduleAllSelectors();
    stopAllActions();
    audio().playEffect("Good Job.ogg");
    Is_Game_Over = true;
    Board.Is_Game_Over = true;
    audio().playEffect("level complete.ogg");
    // Reached only with all sixteen cards open, so the score is 20.
    Game_Score = swapcard::Score(Board.Card_Open);
    Create_Level_Complete();
}

void SwapCard::Timer(float) {
    // A true result means the game goes on; the rest runs once the countdown is over.
    if (Tick_Countdown()) return;
    unscheduleAllSelectors();
    stopAllActions();
    // Counts every open card, an unmatched one too: three found pairs and one turned card score 7.
    Game_Score = swapcard::Score(Board.Card_Open);
    Create_Level_Complete();
    setTouchEnabled(false);
    audio().playEffect("level fail.ogg");
    Is_Game_Over = true;
    // Both flags are needed: the scene's stops the touch handlers, the board's makes turn()
    // refuse.
    Board.Is_Game_Over = true;
}
