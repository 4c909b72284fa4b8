// A player's own looks: what they saved, each with an id of its own, kept in one JSON file (the desktop's
// looks.json, the page's storage) that two designers may change at once. A change is kept as what it
// does (add, rename, replace, delete, bring back), applied to the file as it is just before each write,
// so that neither designer's looks are lost and a look one of them deleted or renamed stays so.
//   {"format": 1, "looks": [{"id": "3f9c0a1be4d2c785", "name": "Sunrise", "blend": "oklab",
//     "stops": [{"color": "#ff0000", "position": 0}, {"color": "#0000ff", "position": 1}]}]}
#pragma once

#include "model/look_design.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr std::size_t MaxMyLooks = 100;
// A larger file is not read: a hundred looks take under 100 KB.
inline constexpr std::size_t MaxLooksFileBytes = 1024 * 1024;
inline constexpr int LooksFileFormat = 1;

struct MyLook {
    std::string id;  // sixteen lower-case hexadecimal digits
    LookDesign look; // its name is the player's

    bool operator==(const MyLook& other) const { return id == other.id && look == other.look; }
};

// An id from the number (a random one: the views draw it).
std::string LookIdOf(std::uint64_t number);

// What a looks file holds: the looks that could be read, and whether that is the whole file. A file that
// is not read whole (not JSON, another format's, over MaxLooksFileBytes, a look out of range: its name,
// id, blend, stop count, a colour or a position) must be set aside, never written over.
enum class LooksFileProblem {
    None,
    TooBig,
    NotJson,
    NewerFormat,
    NotLooksFile,
    LookOutOfRange,
    TooManyLooks
};

struct ReadLooksFile {
    std::vector<MyLook> looks;
    LooksFileProblem problem = LooksFileProblem::None;
    bool Whole() const { return problem == LooksFileProblem::None; }
};

ReadLooksFile ReadLooks(std::string_view file);
std::string WriteLooks(const std::vector<MyLook>& looks);

struct LookChange {
    enum class Kind { Add, Rename, Replace, Delete, BringBack };
    Kind kind = Kind::Add;
    MyLook look;           // Add, Replace (by id) and BringBack: the look; Rename and Delete: its id alone
    std::u16string name;   // Rename
    std::size_t index = 0; // BringBack: where it stood
};

enum class LookChangeResult { Done, Full, Gone };

// The change made to the looks as they are: an Add past MaxMyLooks is Full, a change of a look no longer
// there (deleted meanwhile) is Gone; a look added or brought back whose id is there already is there.
LookChangeResult ApplyLookChange(std::vector<MyLook>& looks, const LookChange& change);

// Looks imported from a file: those not there already (the same name, blend and stops) join at the end,
// as many as fit, each keeping its id unless a look here has it (then it takes a new one from
// randomNumber); a file not read whole imports nothing.
struct ImportedLooks {
    LooksFileProblem problem = LooksFileProblem::None;
    std::size_t added = 0;
    std::size_t alreadyThere = 0;
    std::size_t notFitting = 0;
};
ImportedLooks ImportLooks(std::vector<MyLook>& looks, std::string_view file,
                          const std::function<std::uint64_t()>& randomNumber);

} // namespace model
