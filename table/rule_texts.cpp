/*
 * Holds the French rule texts of the four games as fixed lists of lines and hands out the list for
 * a rule number. The lists sit in an unnamed namespace, so RuleTextLines is the only way to reach
 * them. The rules screen joins the list it gets with newlines and puts the result in the rule-text
 * window's label. Every list keeps the same shape: a title in capitals, an empty line, then
 * paragraphs separated by empty lines, which become blank lines once joined.
 */
#include "rule_texts.h"

namespace {

// Lines are broken between words, short enough to fit the rule-text label without wrapping
// again; a number stays on the line of the word it counts.
// clang-format off
const QStringList Memo1Lines{
    QStringLiteral("LE DOUBLE-SIX"),
    QStringLiteral(""),
    QStringLiteral("Le premier joueur pose le domino de son choix au milieu de la table. Son adversaire continue"),
    QStringLiteral("la chaîne en posant, à l'une des deux extrémités, un domino dont une moitié porte le même"),
    QStringLiteral("nombre de points que cette extrémité : seules des moitiés de même valeur se touchent. Par"),
    QStringLiteral("exemple, après un 3-6, on peut jouer un domino qui porte un 3 ou un 6."),
    QStringLiteral(""),
    QStringLiteral("Le joueur qui n'a aucun domino portant l'un des deux nombres des extrémités peut passer son"),
    QStringLiteral("tour ou piocher."),
    QStringLiteral(""),
    QStringLiteral("Le vainqueur est le premier joueur qui a posé tous ses dominos. Si le jeu est bloqué, chaque"),
    QStringLiteral("joueur compte les points des dominos qui lui restent en main : le plus petit total"),
    QStringLiteral("l'emporte."),
};

// Rule 1's text. Its scoring sentence amounts to a subtraction: a winner left with 4 points in
// hand against the loser's 19 marks 19 − 4 = 15.
const QStringList Memo2Lines{
    QStringLiteral("LE DOUBLE-SIX AUX POINTS"),
    QStringLiteral(""),
    QStringLiteral("La partie se joue en plusieurs manches, avec les règles de pose du double-six : chaque"),
    QStringLiteral("domino posé continue la chaîne par une moitié de même valeur que l'extrémité qu'il touche."),
    QStringLiteral(""),
    QStringLiteral("À la fin de chaque manche, le joueur qui a posé tous ses dominos ou, si la chaîne est"),
    QStringLiteral("bloquée, celui à qui il reste le moins de points en main marque le total des points de son"),
    QStringLiteral("adversaire, diminué de ses propres points."),
    QStringLiteral(""),
    QStringLiteral("Le vainqueur est celui qui atteint le premier 50 points."),
};

// Rule 2's text. The four lines of totals follow the ratio stated just above them, one point for
// each 5 at the chain's ends, so 20 / 5 = 4. The worked example counts a double at its full 12.
const QStringList Memo3Lines{
    QStringLiteral("LE CINQ-PARTOUT (ou \"MUGGINS\")"),
    QStringLiteral(""),
    QStringLiteral("La partie se joue en plusieurs manches, avec les règles de pose du double-six."),
    QStringLiteral(""),
    QStringLiteral("Le joueur qui, en posant un domino, fait que les deux extrémités de la chaîne totalisent 5,"),
    QStringLiteral("10, 15 ou 20 points marque 1, 2, 3 ou 4 points :"),
    QStringLiteral("Un total de 5 donne 1 point"),
    QStringLiteral("Un total de 10 donne 2 points"),
    QStringLiteral("Un total de 15 donne 3 points"),
    QStringLiteral("Un total de 20 donne 4 points"),
    QStringLiteral(""),
    QStringLiteral("Un double posé à une extrémité compte double : ses deux moitiés entrent dans le total."),
    QStringLiteral(""),
    QStringLiteral("Exemple : l'extrémité droite de la chaîne est un 3. Si vous posez un 2 à gauche, le total"),
    QStringLiteral("est 3 + 2 = 5 et vous marquez 1 point. Si vous posez le double-six à gauche, le total est"),
    QStringLiteral("3 + 12 = 15 et vous marquez 3 points."),
    QStringLiteral(""),
    QStringLiteral("La partie se joue en 61 points : le premier joueur qui les atteint l'emporte."),
};

// Rule 3's text. Its closing paragraph is one long sentence whose tie-breaks apply in order: no
// double in hand, then fewest points, then fewest doubles, then the other tiles' points.
const QStringList Memo4Lines{
    QStringLiteral("LE BERGEN GAME"),
    QStringLiteral(""),
    QStringLiteral("La partie se joue en plusieurs manches. Deux coups rapportent des points."),
    QStringLiteral(""),
    QStringLiteral("Le double cap : les deux extrémités de la chaîne portent le même nombre. Il rapporte"),
    QStringLiteral("2 points."),
    QStringLiteral(""),
    QStringLiteral("Le triple cap : le même nombre aux deux extrémités, obtenu en posant à une extrémité le"),
    QStringLiteral("double du nombre de l'autre extrémité ou, lorsque cette autre extrémité est déjà un double,"),
    QStringLiteral("un domino dont le nombre libre est celui du double. Il rapporte 3 points."),
    QStringLiteral(""),
    QStringLiteral("Le joueur qui détient le plus petit double marque 2 points et joue le premier. Si personne"),
    QStringLiteral("n'a de double, celui qui détient le plus faible domino simple commence et marque ces"),
    QStringLiteral("2 points."),
    QStringLiteral(""),
    QStringLiteral("La manche est gagnée par le premier joueur qui a posé tous ses dominos ; il marque 2 points"),
    QStringLiteral("de plus. Si le jeu est bloqué, elle est gagnée, avec 2 points de plus, par le joueur qui n'a"),
    QStringLiteral("aucun double en main ; si aucun des deux n'a de double, par celui dont les dominos restants"),
    QStringLiteral("totalisent le moins de points ; si tous deux ont des doubles, par celui qui en a le moins,"),
    QStringLiteral("quelle que soit leur valeur ; s'ils en ont autant l'un que l'autre, par celui dont les"),
    QStringLiteral("autres dominos totalisent le moins de points."),
    QStringLiteral(""),
    QStringLiteral("Une partie se joue en 15 points."),
};
// clang-format on

} // namespace

// Maps rule numbers 0 to 3 onto the lists in order, so rule 2 gives the cinq-partout text. The
// list is returned by value. QStringList shares its data implicitly, so the copy is cheap, and
// changing it leaves the stored list untouched.
QStringList RuleTextLines(int rule) {
    switch (rule) {
    case 0:
        return Memo1Lines;
    case 1:
        return Memo2Lines;
    case 2:
        return Memo3Lines;
    case 3:
        return Memo4Lines;
    // Any other number, negative or 4 and above, gives an empty list, which joins to an empty
    // string. The rules screen asks only for numbers that IsRule accepts; otherwise the label
    // keeps its previous text.
    default:
        return {};
    }
}
