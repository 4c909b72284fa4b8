/*
 * Turns the player's own looks into a JSON file and back, and applies single changes to a list of
 * them. ReadLooks checks the file as a whole and then each entry through LookOf, keeping the good
 * entries even when it reports a problem, which lets LooksKeeper rescue them. WriteLooks produces
 * the form ReadLooks accepts. ApplyLookChange finds looks by id, so the same change can be applied
 * again to a freshly read list. ImportLooks merges another file into a list, but only if that file
 * reads without any problem.
 */
#include "model/my_looks.h"

#include "model/json.h"
#include "model/look_text.h"
#include "model/text_encoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace model {
namespace {

constexpr int PositionGrains = LookPositionGrains;

// Exactly the form LookIdOf writes; capital letters are refused, so one number cannot appear under
// two spellings.
bool IsLookId(std::string_view id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<Color> ColorOfHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    unsigned components[3] = {};
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 2; ++d) {
            const char c = text[static_cast<std::size_t>(1 + 2 * k + d)];
            // Lower case only, as WriteLooks writes it; this is stricter than the link reader,
            // which takes both cases.
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return std::nullopt;
            components[k] = components[k] * 16 + static_cast<unsigned>(digit);
        }
    return MakeColor(static_cast<std::uint8_t>(components[0]), static_cast<std::uint8_t>(components[1]),
                     static_cast<std::uint8_t>(components[2]));
}

// A position as the file writes it: ten-thousandths, as a decimal number ("0", "0.25", "1"), which no
// locale's decimal sign can change.
std::string PositionText(double position) {
    const long grains = std::lround(std::clamp(position, 0.0, 1.0) * PositionGrains);
    // The end is handled first because its five digits would make the padding count below wrap
    // round.
    if (grains == PositionGrains)
        return "1";
    std::string fraction = std::to_string(grains);
    // Padding keeps the place value: 0.05 is 500 grains, padded to "0500", trimmed to "05" and
    // written "0.05".
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? "0" : "0." + fraction;
}

// Gives a look only if the whole entry is right; one bad stop refuses all of it.
std::optional<MyLook> LookOf(const JsonValue& entry) {
    using Kind = JsonValue::Kind;
    // Exactly four members, with all four names found below, leaves no room for an unknown one.
    if (entry.kind != Kind::Object || entry.members.size() != 4)
        return std::nullopt;
    const JsonValue* id = entry.Member("id");
    const JsonValue* name = entry.Member("name");
    const JsonValue* blend = entry.Member("blend");
    const JsonValue* stops = entry.Member("stops");
    if (!id || !name || !blend || !stops || id->kind != Kind::String || name->kind != Kind::String ||
        blend->kind != Kind::String || stops->kind != Kind::Array || !IsLookId(id->string))
        return std::nullopt;
    MyLook look;
    look.id = id->string;
    const std::optional<std::u16string> name16 = FromUtf8(name->string);
    const std::optional<Blend> blended = BlendNamed(blend->string);
    if (!name16 || !IsLookName(*name16) || !blended || stops->items.size() < MinLookStops ||
        stops->items.size() > MaxLookStops)
        return std::nullopt;
    look.look.name = *name16;
    look.look.blend = *blended;
    for (const JsonValue& stop : stops->items) {
        // A stop of the wrong shape leaves color null, which leaves position null too, so the one
        // test below covers both.
        const JsonValue* color =
            stop.kind == Kind::Object && stop.members.size() == 2 ? stop.Member("color") : nullptr;
        const JsonValue* position = color ? stop.Member("position") : nullptr;
        if (!position || color->kind != Kind::String || position->kind != Kind::Number)
            return std::nullopt;
        const std::optional<Color> rgb = ColorOfHex(color->string);
        const double at = position->number;
        // Written as a negated range so that a NaN, which fails each comparison, is refused as
        // well. A stop may share its predecessor's position but not come before it.
        if (!rgb || !(at >= 0 && at <= 1) ||
            (!look.look.stops.empty() && at < look.look.stops.back().position))
            return std::nullopt;
        look.look.stops.push_back({*rgb, at});
    }
    return look;
}

} // namespace

// Sixteen digits with leading zeros, plus the ending null, fill the buffer: 255 becomes
// "00000000000000ff".
std::string LookIdOf(std::uint64_t number) {
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(number));
    return id;
}

ReadLooksFile ReadLooks(std::string_view file) {
    using Kind = JsonValue::Kind;
    ReadLooksFile read;
    // The size is checked before parsing, so an oversized file costs no parsing work.
    if (file.size() > MaxLooksFileBytes) {
        read.problem = LooksFileProblem::TooBig;
        return read;
    }
    const std::optional<JsonValue> document = ParseJson(file);
    if (!document) {
        read.problem = LooksFileProblem::NotJson;
        return read;
    }
    const JsonValue* format = document->kind == Kind::Object ? document->Member("format") : nullptr;
    const JsonValue* looks = document->kind == Kind::Object ? document->Member("looks") : nullptr;
    // The format must be a whole number of at least 1; 1.5 or 0 means this is not a looks file.
    if (!format || !looks || format->kind != Kind::Number || looks->kind != Kind::Array ||
        document->members.size() != 2 || format->number != std::floor(format->number) || format->number < 1) {
        read.problem = LooksFileProblem::NotLooksFile;
        return read;
    }
    // A newer format returns before any entry is read, so its looks are not half understood by
    // these rules.
    if (format->number > LooksFileFormat) {
        read.problem = LooksFileProblem::NewerFormat;
        return read;
    }
    for (const JsonValue& entry : looks->items) {
        std::optional<MyLook> look = LookOf(entry);
        // Of two entries with one id the first stays and the later is dropped as a problem.
        const bool idTaken = look && std::any_of(read.looks.begin(), read.looks.end(),
                                                 [&](const MyLook& other) { return other.id == look->id; });
        // Carries on after a bad entry so that the rest can still be rescued. If several things
        // are wrong, the problem reported is the last one met.
        if (!look || idTaken) {
            read.problem = LooksFileProblem::LookOutOfRange;
            continue;
        }
        if (read.looks.size() == MaxMyLooks) {
            read.problem = LooksFileProblem::TooManyLooks;
            continue;
        }
        read.looks.push_back(std::move(*look));
    }
    return read;
}

std::string WriteLooks(const std::vector<MyLook>& looks) {
    std::string file = "{\"format\": " + std::to_string(LooksFileFormat) + ", \"looks\": [";
    for (std::size_t k = 0; k < looks.size(); ++k) {
        const MyLook& look = looks[k];
        file += k > 0 ? ",\n  " : "\n  ";
        file += "{\"id\": " + JsonString(look.id) + ", \"name\": " + JsonString(ToUtf8(look.look.name)) +
                ", \"blend\": " + JsonString(BlendName(look.look.blend)) + ", \"stops\": [";
        for (std::size_t s = 0; s < look.look.stops.size(); ++s) {
            const LookStop& stop = look.look.stops[s];
            char color[8];
            std::snprintf(color, sizeof color, "#%02x%02x%02x", RedOf(stop.color), GreenOf(stop.color),
                          BlueOf(stop.color));
            file += s > 0 ? ", " : "";
            file += "{\"color\": \"" + std::string(color) +
                    "\", \"position\": " + PositionText(stop.position) + "}";
        }
        file += "]}";
    }
    file += looks.empty() ? "]}\n" : "\n]}\n";
    return file;
}

// LooksKeeper replays its pending changes over whatever the store holds by then, so a change must
// cope with a look that is already there or already gone.
LookChangeResult ApplyLookChange(std::vector<MyLook>& looks, const LookChange& change) {
    const auto found = std::find_if(looks.begin(), looks.end(),
                                    [&](const MyLook& look) { return look.id == change.look.id; });
    switch (change.kind) {
    case LookChange::Kind::Add:
    case LookChange::Kind::BringBack:
        // The id is already present, so the addition has happened before; the look there is left
        // as it is.
        if (found != looks.end())
            return LookChangeResult::Done;
        if (looks.size() >= MaxMyLooks)
            return LookChangeResult::Full;
        // A look brought back returns to its old place, or to the end if the list has since
        // shrunk: index 5 in a list of 3 becomes 3.
        looks.insert(change.kind == LookChange::Kind::Add
                         ? looks.end()
                         : looks.begin() + static_cast<std::ptrdiff_t>(std::min(change.index, looks.size())),
                     change.look);
        return LookChangeResult::Done;
    case LookChange::Kind::Rename:
        if (found == looks.end())
            return LookChangeResult::Gone;
        found->look.name = change.name;
        return LookChangeResult::Done;
    case LookChange::Kind::Replace:
        if (found == looks.end())
            return LookChangeResult::Gone;
        found->look = change.look.look;
        return LookChangeResult::Done;
    case LookChange::Kind::Delete:
        if (found == looks.end())
            return LookChangeResult::Gone;
        looks.erase(found);
        return LookChangeResult::Done;
    }
    return LookChangeResult::Gone;
}

ImportedLooks ImportLooks(std::vector<MyLook>& looks, std::string_view file,
                          const std::function<std::uint64_t()>& randomNumber) {
    ImportedLooks imported;
    ReadLooksFile read = ReadLooks(file);
    // All or nothing: the looks that could be read from a faulty file are not added either.
    if (!read.Whole()) {
        imported.problem = read.problem;
        return imported;
    }
    for (MyLook& look : read.looks) {
        // Compared by design and not by id, and before the limit, so a full list still counts
        // these as already there. Looks added earlier in this loop count too.
        if (std::any_of(looks.begin(), looks.end(),
                        [&](const MyLook& had) { return had.look == look.look; })) {
            ++imported.alreadyThere;
            continue;
        }
        if (looks.size() >= MaxMyLooks) {
            ++imported.notFitting;
            continue;
        }
        // An imported look keeps its own id unless that is taken; then new ones are drawn until
        // one is free.
        while (std::any_of(looks.begin(), looks.end(), [&](const MyLook& had) { return had.id == look.id; }))
            look.id = LookIdOf(randomNumber());
        looks.push_back(std::move(look));
        ++imported.added;
    }
    return imported;
}

} // namespace model
