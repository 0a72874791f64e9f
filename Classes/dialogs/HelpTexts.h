/*
 * Holds the help dialog's wording as compile-time constants, with one table entry for each page
 * made of text alone. Neighbouring string literals join into one paragraph, so a piece needs its
 * own trailing space, and only a comma starts the next paragraph; a lost comma would silently
 * merge two. The four entries and the rank page together make up the five pages of
 * help_layout::PAGE_COUNT, which has to change along with the table. Figures in the prose, such as
 * 30 seconds or 15 points, are plain words that do not follow the game's settings or code.
 */
#pragma once
// What the help dialog says: the first page's header, introduction and closing space
// (its hand samples are in HelpLayout.h), and the header and paragraphs of each page
// after it.

namespace poker {
namespace help_texts {

// The rank page has no TextPage entry, because card samples with captions stand among its texts;
// its strings are separate constants instead.
inline constexpr const char* RANKS_HEADER = "Rank of Hands";
// "Lowest to highest" describes the order of help_layout::RANK_SAMPLES, which runs from High Card
// to Straight Flush. Reordering that table would make this sentence untrue.
inline constexpr const char* RANKS_INTRO = "Poker hands are ranked in the order specified below, lowest to highest.";
// Room under the last caption, so it scrolls clear of the view's lower edge.
inline constexpr const char* RANKS_END = "\n\n\n";

// One page of plain text. The table starts at the second page, so page n is entry n - 2: "Betting
// structures", page 3, is TEXT_PAGES[1]. The struct is a simple aggregate of pointers to string
// literals, which last as long as the program, so the table can be constexpr and nothing in it is
// ever freed.
struct TextPage {
    const char* header;
    // Six is the capacity, not the number in use: the fullest page, "This game", has five. Slots
    // without an initializer are null pointers, so a loop has to stop at paragraphCount. A seventh
    // paragraph does not compile until the array is enlarged.
    const char* paragraphs[6];
    // Written by hand after each list, and the compiler does not compare it with the paragraphs
    // given. Too low a number leaves the last paragraphs out, too high a one leads into the null
    // slots: adding a third paragraph to "The showdown" means changing its 2 to 3.
    int paragraphCount;
};

// Pages 2 to 5, in order.
inline constexpr TextPage TEXT_PAGES[] = {
    {"Texas hold 'em",
     {"Texas hold 'em is one of the many variants of poker. Every player is dealt two cards "
      "of his own, face down. Then five community cards, shared by everyone, are dealt face "
      "up in the middle of the table: first three at once (the flop), then a single card "
      "(the turn) and one last card (the river); the turn and the river are also called "
      "fourth and fifth street. After each deal the players may check, bet, raise or fold, "
      "so there is a round of betting before the flop, and again on the flop, on the turn "
      "and on the river.",
      "Your opponents play as the setting \"Opponents\" under Stakes/Speed says. Classic, the "
      "first choice, has every one of them play the same way. Mixed gives each named "
      "opponent a style of its own: a tight-aggressive player enters few pots and raises "
      "most of them, a loose-aggressive one plays many hands and bets often, a tight-passive "
      "one plays few and seldom raises, a loose-passive one calls a lot, and a rock waits "
      "for the very best hands. Each of them mixes its moves, so none can be read from a "
      "single hand."},
     2},
    {"Betting structures",
     {"Every hand starts with two forced bets, the small blind and the big blind. A dealer "
      "button marks the dealer's seat and moves one seat clockwise after each hand. The "
      "player to the left of the dealer posts the small blind, usually half of the big "
      "blind; the next player posts the big blind, which is also the minimum bet. The "
      "first betting round starts with the player after the blinds, and each later round "
      "with the first player still in the hand to the left of the dealer.",
      "When only two players are left, head to head, the dealer posts the small blind and "
      "the opponent the big blind. The dealer acts first before the flop and last on the "
      "flop, the turn and the river.",
      "In no-limit play a bet or a raise may be any amount from the minimum raise up to all "
      "of a player's chips, which is going all-in. The smallest bet is the big blind. A "
      "raise must add at least as much as the largest bet or raise before it in the same "
      "betting round, and never less than the big blind: after a bet of 300 the smallest "
      "raise is to 600. A player may always go all-in, also for less than that; such a "
      "short all-in is not a full raise, so the players who have already acted may then "
      "only call or fold, unless a full raise follows.",
      "Side pots appear when a player cannot cover a bet, or when someone raises while "
      "another player is already all-in. The main pot holds only what every player put in "
      "equally; anything more goes into side pots, which the all-in player cannot win. "
      "Several players all-in make several side pots. The last side pot is awarded first "
      "and the main pot last. A player who folded has no claim on any pot."},
     4},
    {"The showdown",
     {"When everyone else folds, the last player left takes the pot without showing his "
      "cards. Otherwise a showdown follows the last betting round: each player makes the "
      "best five-card hand he can from his two hole cards and the five community cards, "
      "using both, one or none of his own cards. A player whose best hand is the board "
      "itself can at best split the pot.",
      "Equal best hands split the pot. Hands of fewer than five cards, such as two pair or "
      "three of a kind, are decided by the kickers: the highest cards left over."},
     2},
    {"This game",
     {"At the table the buttons under your cards act for you: Fold, Check or Call, and Bet "
      "or Raise. The keys do the same: F folds, C checks or calls, R opens the bet picker "
      "and Enter confirms it, A goes all-in. The bet picker starts at the smallest legal "
      "bet or raise. Drag its handle, or move it one big blind at a time with the Up and "
      "Down keys or the mouse wheel. POT makes a pot-sized raise: you call, then raise by "
      "the pot as it stands after your call; 3/4 and 1/2 raise by those parts of it, and "
      "ALL IN bets every chip. Tap the amount above the track to type one, and confirm it "
      "with Enter or with the Confirm button. Once you have folded, Skip to next hand (or "
      "the key S) plays the rest of the hand at once and deals the next one.",
      "Every showdown you play earns experience: 15 points when you win chips, 7 when you "
      "do not. Each new level gives you its level times 1,000 chips, and the levels come "
      "further apart as you climb.",
      "In the menu a chip bonus waits every hour: collect it with the bonus button. It is "
      "worth your level times 1,000 chips.",
      "You have 30 seconds for each move. When the time runs out the game checks for you, "
      "or folds when you cannot check. With no chips left you sit out and watch until you "
      "take free chips, or the table refills your stack when automatic refills are on. "
      "If you answer Not now, a Get chips button stays on the table until you take them.",
      "The settings set the number of players at the table, the stakes and the game speed, "
      "unlimited time for a move, automatic chip refills, sound, whether every hand at a "
      "showdown is shown, your nick name, your avatar and the look of the cards. New "
      "stakes and a new number of players take effect from the next hand."},
     5},
};

}  // namespace help_texts
}  // namespace poker
