/*
 * Holds the one shared constant that is too large to define inline in the header.
 */
#include "core/const.h"

namespace Const {

// The header's extern declaration gives this const array external linkage, so the include must
// stay. Each row has exactly 50 names: one too many would not compile, but one too few would
// compile and leave a null pointer at the end, so replace names rather than remove them.
const std::array<std::array<const char*, 50>, 2> PLAYER_NAMES{{
    {"Aaron",   "Antony",  "Andrew",    "Brian",      "Bruce",   "Calvin",   "Charles", "Clarence", "Donald",
     "Eamonn",  "Eugene",  "Ferdinand", "Franklin",   "Gavin",   "George",   "Henry",   "Hunter",   "Ivan",
     "James",   "Julian",  "Kevin",     "Kane",       "Lambert", "Lawrence", "Leo",     "Louis",    "Martin",
     "Michael", "Matt",    "Mike",      "Nicholas",   "Owen",    "Oscar",    "Paul",    "Philip",   "Ray",
     "Raymond", "Richard", "Sam",       "Santiago",   "Scott",   "Stan",     "Steven",  "Taylor",   "Thomas",
     "Todd",    "Vincent", "Wayne",     "Wordsworth", "Yasir"},
    {"Ada",       "Alice",  "Audrey",  "Ashley",    "Barbara",  "Bernadette", "Candice",  "Carol",    "Chloe",
     "Cynthia",   "Diana",  "Eileen",  "Elizabeth", "Eunice",   "Florrie",    "Fiona",    "Georgina", "Gertie",
     "Ginny",     "Gloria", "Harriet", "Hedwig",    "Ivy",      "Isabel",     "Jennifer", "Jessica",  "Joanna",
     "Katharine", "Karen",  "Laura",   "Liz",       "Lydia",    "Margaret",   "Mary",     "Natasha",  "Nora",
     "Olivia",    "Peggie", "Persis",  "Renee",     "Rosemary", "Samantha",   "Susan",    "Sherry",   "Teresa",
     "Tracy",     "Una",    "Vivian",  "Virgil",    "Zoe"},
}};

}  // namespace Const
