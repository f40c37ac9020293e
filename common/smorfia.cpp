/*
 * Keeps the texts once, as literals for the board program, and derives the card program's table by
 * copying that one and overwriting three entries. Both tables are built on the first lookup and
 * live until the program exits, so the references handed out stay valid. A lookup checks its
 * number before it turns it into an index from 0, and caricasmorfia fills a list through the same
 * lookup.
 */
#include "common/smorfia.h"

#include <array>

namespace common {

namespace {

// The board program's texts, number 1 first.
constexpr std::array<const char16_t*, kSmorfiaCount> kBoardTexts{
    // 1 to 10
    u"L'Italia",
    u"'A piccerella",
    u"'A gatta",
    u"'O puorco",
    u"'A mana",
    u"Chella che guarda 'nterra",
    u"'O vasetto",
    u"'A Maronna",
    u"'A figliata",
    u"'E fasule",
    // 11 to 20
    u"'E surice",
    u"'E surdate",
    u"Sant' Antonio",
    u"'O 'mbriaco",
    u"'O guaglione",
    u"'O culo",
    u"'A disgrazzia",
    u"'O sanghe",
    u"'A resata",
    u"'A festa",
    // 21 to 30
    u"'A femmena annura",
    u"'O pazzo",
    u"'O scemo",
    u"'E gguardie",
    u"Natale",
    u"Nanninella",
    u"'O cantero",
    u"'E zzizze",
    u"    'O  pate      d'e ccriature",
    u"'E palle d'o tenente",
    // 31 to 40
    u"'O patrone e casa",
    u"'O capitone",
    u"'Ll'anne e Cristo",
    u"'A capa",
    u"Aucelluzz",
    u"'E ccastagnelle",
    u"'O monaco",
    u"'E mmazzate",
    u"'A funa n'ganna",
    u"'A paposcia",
    // 41 to 50
    u"'O curtiello",
    u"'O ccaf\u00e8",
    u"'Onna pereta fore o barcone",
    u"'E ccancelle",
    u"'O vino bbuono",
    u"'E denare",
    u"'O muorto",
    u"'O muorto che pparla",
    u"'O piezze e carne",
    u"'O ppane",
    // 51 to 60
    u"'O ciardino",
    u"'A mamma",
    u"'O viecchio",
    u"'O cappiello",
    u"'A museca",
    u"'A caruta",
    u"'O scartellato",
    u"'O paccotto",
    u"'E pile",
    u"Se lamenta",
    // 61 to 70
    u"'O cacciatore",
    u"'O muorto acciso",
    u"'A sposa",
    u"'A sciammeria",
    u"'O chianto",
    u"'E ddoie  zetelle",
    u"'O  totaro  int'a chitarra",
    u"'A zuppa cotta",
    u"Sott'e ncoppa",
    u"'O palazzo",
    // 71 to 80
    u"L'ommo e merda",
    u"'A  meraviglia",
    u"'O spitale",
    u"'A rotta",
    u"Pullecenella",
    u"'A funtana",
    u"'E riavule",
    u"'A bella figliola",
    u"'O mariuolo",
    u"'A vocca",
    // 81 to 90
    u"'E sciure",
    u"'A tavula 'nbandita",
    u"'O maletiempo",
    u"'A cchiesa",
    u"Ll'aneme o priatorio",
    u"'A puteca",
    u"'E perucchie",
    u"'E casecavalle",
    u"'A vecchia",
    u"'A paura",
};

// Where the card program's texts differ: the same words with single blanks.
struct CardText {
    // Counts from 1, so the entry for 66 replaces index 65 of the table.
    int number;
    const char16_t* text;
};
constexpr std::array<CardText, 3> kCardDifferences{{
    {66, u"'E ddoie zetelle"},
    {67, u"'O totaro int'a chitarra"},
    {72, u"'A meraviglia"},
}};

using Table = std::array<QString, kSmorfiaCount>;

Table boardTable()
{
    Table table;
    // Every index needs its literal: a shorter list would still compile and leave null pointers at
    // the end.
    for (int k = 0; k < kSmorfiaCount; ++k)
        table[k] = QString::fromUtf16(kBoardTexts[k]);
    return table;
}

Table cardTable()
{
    Table table = boardTable();
    for (const CardText& d : kCardDifferences)
        table[d.number - 1] = QString::fromUtf16(d.text);
    return table;
}

// The first call builds both tables, whichever program asks; cards starts from a board table of
// its own, so its changes do not touch board.
const Table& table(Program program)
{
    static const Table board = boardTable();
    static const Table cards = cardTable();
    return program == Program::Board ? board : cards;
}

} // namespace

const QString& smorfia(Program program, int number)
{
    // The check must come first because the array's operator[] need not test its index: 0 would
    // become -1, and 91 would become 90, one past the last entry.
    if (number < 1 || number > kSmorfiaCount)
        forms::runtimeError(forms::ErrorCode::SubscriptOutOfRange);
    return table(program)[number - 1];
}

void caricasmorfia(forms::List<QString>& list, Program program)
{
    // The list is addressed from 1, so the text of 90 goes to position 90 and position 0 is not
    // written.
    for (int k = 1; k <= kSmorfiaCount; ++k)
        list.at(k) = smorfia(program, k);
}

} // namespace common
