/*
 * Turns one hand's record into JSON text and reads such text back. Seats are objects with named
 * members, while moves, returns, shown hands and pots are arrays whose positions carry the
 * meaning, so the writing and reading functions must change together. Reading passes one checker
 * and one record through each part in turn. The checker's flag never goes back up once it is down,
 * and the record is returned only if it is still up at the end.
 */
#include "table/HandRecordJson.h"

#include <json/json.h>

#include <exception>
#include <memory>

namespace poker {
namespace {

// Seats count from 0, so this allows nine of them. A record naming seat 9 is refused whole.
constexpr int kMaxSeat = 8;
constexpr int kMaxCard = 51;
// A picture number is the screen's to check against its pictures; this only keeps it sane.
constexpr int kMaxAvatar = 1 << 16;

Json::Value cardsArray(const int* cards, std::size_t n) {
    Json::Value a(Json::arrayValue);
    for (std::size_t i = 0; i < n; ++i) a.append(cards[i]);
    return a;
}

Json::Value intArray(const std::vector<int>& values) {
    // An empty list is written as an empty array and not as null, because the reader accepts only
    // arrays.
    return values.empty() ? Json::Value(Json::arrayValue) : cardsArray(values.data(), values.size());
}

// The cast names the library's own 64-bit type. On some platforms that is a different type from
// unsigned long long, and the choice of constructor would be ambiguous.
Json::Value chips(unsigned long long amount) { return Json::Value(static_cast<Json::UInt64>(amount)); }

// A reader that says no at the first member it cannot take.
class Reader {
public:
    bool ok = true;

    // A size of 0 means any length will do. After any earlier failure this gives back the empty
    // array even for a good value, so a loop over the result ends at once.
    const Json::Value& array(const Json::Value& v, Json::ArrayIndex size = 0) {
        if (!v.isArray() || (size && v.size() != size)) ok = false;
        return ok ? v : empty_;
    }
    int integer(const Json::Value& v, int lo, int hi) {
        // The type is tested first because asInt raises an error on text or on a number too large
        // for an int.
        if (!v.isInt() || v.asInt() < lo || v.asInt() > hi) {
            ok = false;
            // The low bound keeps the result in range even on failure, so a caller may cast it to
            // an enum before looking at the flag.
            return lo;
        }
        return v.asInt();
    }
    long long int64(const Json::Value& v) {
        if (!v.isInt64()) {
            ok = false;
            return 0;
        }
        return v.asInt64();
    }
    unsigned long long amount(const Json::Value& v) {
        // A negative number is not a UInt64, so a stored -5 puts the flag down and reads as 0.
        if (!v.isUInt64()) {
            ok = false;
            return 0;
        }
        return v.asUInt64();
    }
    bool boolean(const Json::Value& v) {
        if (!v.isBool()) {
            ok = false;
            return false;
        }
        return v.asBool();
    }
    std::string text(const Json::Value& v) {
        if (!v.isString()) {
            ok = false;
            return {};
        }
        return v.asString();
    }
    int seat(const Json::Value& v) { return integer(v, 0, kMaxSeat); }
    int card(const Json::Value& v) { return integer(v, 0, kMaxCard); }
    // A hole card may be missing (-1) for a seat whose cards were never dealt.
    int holeCard(const Json::Value& v) { return integer(v, -1, kMaxCard); }
    // A bad card goes in as 0 and the loop carries on, so the result means something only while
    // the flag is up.
    std::vector<int> cards(const Json::Value& v) {
        std::vector<int> out;
        for (const Json::Value& c : array(v)) out.push_back(card(c));
        return out;
    }
    std::vector<int> seats(const Json::Value& v) {
        std::vector<int> out;
        for (const Json::Value& s : array(v)) out.push_back(seat(s));
        return out;
    }

private:
    // The array method returns a reference to this, so it has to live as long as the reader and
    // cannot be a local there.
    const Json::Value empty_{Json::arrayValue};
};

std::optional<Json::Value> parse(const std::string& text) {
    // JsonCpp returns false for ordinary syntax errors but throws when the nesting is too deep.
    // Both end as no value here.
    try {
        Json::Value root;
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return std::nullopt;
        return root;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ---- writing: one function a part of the record ----

Json::Value seatsJson(const std::vector<SeatRecord>& seats) {
    Json::Value out(Json::arrayValue);
    for (const SeatRecord& s : seats) {
        Json::Value seat(Json::objectValue);
        seat["seat"] = s.seat;
        seat["name"] = s.name;
        seat["id"] = s.profileId;
        seat["style"] = s.style;
        // Zero is left out because the reader refuses a picture number below 1 when the member is
        // present.
        if (s.avatar > 0) seat["avatar"] = s.avatar;
        seat["human"] = s.human;
        seat["chips"] = Json::Value(Json::arrayValue);
        // Start stack first, then end stack; the reader tells them apart only by position.
        seat["chips"].append(chips(s.startStack));
        seat["chips"].append(chips(s.endStack));
        seat["cards"] = cardsArray(s.cards, 2);
        seat["shown"] = s.shown;
        out.append(seat);
    }
    return out;
}

// [seat, street, action, blind, timed out, highest before, round total, added, stack after]
Json::Value actionsJson(const std::vector<ActionTaken>& actions) {
    Json::Value out(Json::arrayValue);
    for (const ActionTaken& a : actions) {
        Json::Value m(Json::arrayValue);
        m.append(a.seat);
        // Street and action are stored as their enum numbers, so reordering either enum would
        // change what stored records mean.
        m.append(static_cast<int>(a.street));
        m.append(static_cast<int>(a.action));
        m.append(a.blind);
        m.append(a.timedOut);
        // A seat with 1000 left and 20 already in, raising a bid of 40 to 60, gives 40, 60, 40,
        // 960.
        for (unsigned long long v : {a.highestBefore, a.roundTotal, a.added, a.stackAfter}) m.append(chips(v));
        out.append(m);
    }
    return out;
}

// [seat, street, amount, stack after]
Json::Value returnsJson(const std::vector<UncalledReturned>& returns) {
    Json::Value out(Json::arrayValue);
    for (const UncalledReturned& u : returns) {
        Json::Value m(Json::arrayValue);
        m.append(u.seat);
        m.append(static_cast<int>(u.street));
        m.append(chips(u.amount));
        m.append(chips(u.stackAfter));
        out.append(m);
    }
    return out;
}

// [seat, [cards], hand type, hand value, [best cards]]
Json::Value shownJson(const std::vector<ShownHand>& showdown) {
    Json::Value out(Json::arrayValue);
    for (const ShownHand& s : showdown) {
        Json::Value m(Json::arrayValue);
        m.append(s.seat);
        m.append(cardsArray(s.cards, 2));
        m.append(s.handType);
        m.append(static_cast<Json::UInt>(s.handValue));
        m.append(intArray(s.bestCards));
        out.append(m);
    }
    return out;
}

// [index, amount, [contributors], [[seat, share]...], showdown]
Json::Value potsJson(const std::vector<PotAwarded>& pots) {
    Json::Value out(Json::arrayValue);
    for (const PotAwarded& p : pots) {
        Json::Value m(Json::arrayValue);
        m.append(p.index);
        m.append(chips(p.amount));
        m.append(intArray(p.contributors));
        // A pot of 300 split between seats 2 and 5 becomes [[2,150],[5,150]].
        Json::Value winners(Json::arrayValue);
        for (const PotShare& w : p.winners) {
            Json::Value share(Json::arrayValue);
            share.append(w.seat);
            share.append(chips(w.amount));
            winners.append(share);
        }
        m.append(winners);
        m.append(p.showdown);
        out.append(m);
    }
    return out;
}

// ---- reading: each part of the record, false at the first member it cannot take ----

bool readHeader(const Json::Value& doc, Reader& in, HandRecord& r) {
    // A missing member reads as null, which fails the type test, so everything read here is
    // required.
    r.sessionHand = in.int64(doc["hand"]);
    r.startedAt = in.int64(doc["time"]);
    const Json::Value& blinds = in.array(doc["blinds"], 2);
    if (!in.ok) return false;
    r.smallBlind = in.amount(blinds[0]);
    r.bigBlind = in.amount(blinds[1]);
    const Json::Value& button = in.array(doc["button"], 3);
    if (!in.ok) return false;
    // These three may be -1, the record's default for no seat, while a seat named in a move must
    // be 0 or more.
    r.buttonSeat = in.integer(button[0], -1, kMaxSeat);
    r.smallBlindSeat = in.integer(button[1], -1, kMaxSeat);
    r.bigBlindSeat = in.integer(button[2], -1, kMaxSeat);
    return in.ok;
}

bool readSeats(const Json::Value& doc, Reader& in, HandRecord& r) {
    // An empty list of seats passes, but a missing one does not, since null is not an array.
    for (const Json::Value& s : in.array(doc["seats"])) {
        // Looking up a member by name in a value that is not an object is an error in JsonCpp, so
        // this test comes first.
        if (!s.isObject()) return false;
        SeatRecord seat;
        seat.seat = in.seat(s["seat"]);
        seat.name = in.text(s["name"]);
        seat.profileId = in.integer(s["id"], -1, 1 << 30);
        seat.style = in.text(s["style"]);
        // Kept since the replay shows the seats' pictures; older records have none.
        if (s.isMember("avatar")) seat.avatar = in.integer(s["avatar"], 1, kMaxAvatar);
        seat.human = in.boolean(s["human"]);
        const Json::Value& stacks = in.array(s["chips"], 2);
        const Json::Value& cards = in.array(s["cards"], 2);
        if (!in.ok) return false;
        seat.startStack = in.amount(stacks[0]);
        seat.endStack = in.amount(stacks[1]);
        seat.cards[0] = in.holeCard(cards[0]);
        seat.cards[1] = in.holeCard(cards[1]);
        seat.shown = in.boolean(s["shown"]);
        r.seats.push_back(std::move(seat));
    }
    return in.ok;
}

bool readActions(const Json::Value& doc, Reader& in, HandRecord& r) {
    for (const Json::Value& m : in.array(doc["actions"])) {
        // A move that is not an array of exactly nine comes back as the empty array, so size 0 is
        // the one test for a bad shape. A fault in the move before also stops the loop here.
        if (!in.array(m, 9).size()) return false;
        ActionTaken a;
        a.seat = in.seat(m[0]);
        a.street = static_cast<GameState>(in.integer(m[1], PREFLOP, RIVER));
        a.action = static_cast<Action>(in.integer(m[2], FOLD, ALL_IN));
        a.blind = in.boolean(m[3]);
        a.timedOut = in.boolean(m[4]);
        a.highestBefore = in.amount(m[5]);
        a.roundTotal = in.amount(m[6]);
        a.added = in.amount(m[7]);
        a.stackAfter = in.amount(m[8]);
        r.actions.push_back(a);
    }
    return in.ok;
}

bool readReturns(const Json::Value& doc, Reader& in, HandRecord& r) {
    for (const Json::Value& m : in.array(doc["returns"])) {
        if (!in.array(m, 4).size()) return false;
        UncalledReturned u;
        u.seat = in.seat(m[0]);
        u.street = static_cast<GameState>(in.integer(m[1], PREFLOP, RIVER));
        u.amount = in.amount(m[2]);
        u.stackAfter = in.amount(m[3]);
        r.returns.push_back(u);
    }
    return in.ok;
}

bool readShown(const Json::Value& doc, Reader& in, HandRecord& r) {
    for (const Json::Value& m : in.array(doc["shown"])) {
        if (!in.array(m, 5).size()) return false;
        ShownHand s;
        s.seat = in.seat(m[0]);
        const Json::Value& cards = in.array(m[1], 2);
        if (!in.ok) return false;
        // Unlike a seat's hole cards, a shown card cannot be -1: a hand at the showdown must have
        // real cards.
        s.cards[0] = in.card(cards[0]);
        s.cards[1] = in.card(cards[1]);
        s.handType = in.integer(m[2], 0, 8);
        // The checker has no method for an unsigned int, so this is tested by hand. Returning
        // false refuses the record without touching the flag.
        if (!m[3].isUInt()) return false;
        s.handValue = m[3].asUInt();
        s.bestCards = in.cards(m[4]);
        r.showdown.push_back(std::move(s));
    }
    return in.ok;
}

bool readPots(const Json::Value& doc, Reader& in, HandRecord& r) {
    for (const Json::Value& m : in.array(doc["pots"])) {
        if (!in.array(m, 5).size()) return false;
        PotAwarded p;
        p.index = in.integer(m[0], 0, kMaxSeat);
        p.amount = in.amount(m[1]);
        p.contributors = in.seats(m[2]);
        // The shares are not added up against the pot here; HandRecord::chipFlowProblem makes that
        // comparison.
        for (const Json::Value& w : in.array(m[3])) {
            if (!in.array(w, 2).size()) return false;
            PotShare share;
            share.seat = in.seat(w[0]);
            share.amount = in.amount(w[1]);
            p.winners.push_back(share);
        }
        p.showdown = in.boolean(m[4]);
        r.pots.push_back(std::move(p));
    }
    return in.ok;
}

}  // namespace

// Neither the hand's `number` nor kVersion goes into the text, so a record read back has number 0
// until its caller sets it.
std::string writeHandRecordJson(const HandRecord& r) {
    Json::Value doc(Json::objectValue);
    doc["hand"] = static_cast<Json::Int64>(r.sessionHand);
    doc["time"] = static_cast<Json::Int64>(r.startedAt);
    doc["blinds"] = Json::Value(Json::arrayValue);
    doc["blinds"].append(chips(r.smallBlind));
    doc["blinds"].append(chips(r.bigBlind));
    doc["button"] = Json::Value(Json::arrayValue);
    for (int s : {r.buttonSeat, r.smallBlindSeat, r.bigBlindSeat}) doc["button"].append(s);
    doc["seats"] = seatsJson(r.seats);
    doc["actions"] = actionsJson(r.actions);
    doc["board"] = intArray(r.board);
    doc["returns"] = returnsJson(r.returns);
    doc["shown"] = shownJson(r.showdown);
    doc["pots"] = potsJson(r.pots);
    doc["finished"] = r.finished;
    doc["showdown"] = r.wentToShowdown;
    doc["net"] = static_cast<Json::Int64>(r.humanNet);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, doc);
}

// A returned record has every member present, apart from the optional picture, and of the right
// type and range. Whether its chips add up is left to chipFlowProblem.
std::optional<HandRecord> readHandRecordJson(const std::string& text) {
    const std::optional<Json::Value> parsed = parse(text);
    if (!parsed || !parsed->isObject()) return std::nullopt;
    const Json::Value& doc = *parsed;
    Reader in;
    HandRecord r;
    if (!readHeader(doc, in, r) || !readSeats(doc, in, r) || !readActions(doc, in, r)) return std::nullopt;
    // A bad board only puts the flag down. The next call then fails, since it ends by returning
    // that flag.
    r.board = in.cards(doc["board"]);
    if (!readReturns(doc, in, r) || !readShown(doc, in, r) || !readPots(doc, in, r)) return std::nullopt;
    r.finished = in.boolean(doc["finished"]);
    r.wentToShowdown = in.boolean(doc["showdown"]);
    r.humanNet = in.int64(doc["net"]);
    // The last three members are read with no test between them, so this one catches a fault in
    // any of them.
    if (!in.ok) return std::nullopt;
    return r;
}

}  // namespace poker
