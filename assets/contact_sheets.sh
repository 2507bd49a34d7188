#!/usr/bin/env bash
# Contact sheets of the generated pictures, to judge them by eye: one PNG per folder, and one
# mock-up per table skin with tiles, buttons and labels laid where the game puts them.
# usage: contact_sheets.sh RUNTIME_FOLDER OUTPUT_FOLDER [TILE_SET]
set -euo pipefail
bin=$1
out=$2
set_name=${3:-Model 03}
mkdir -p "$out"
sans=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
hand="$bin/Polices/GarthHand.ttf"

sheet() { # folder name, scale percent
    local folder=$1 name=$2 scale=$3
    local files=()
    while IFS= read -r f; do files+=("$f"); done < <(find "$folder" -maxdepth 1 -name '*.bmp' | sort)
    [ ${#files[@]} -eq 0 ] && return
    montage -label '%t' -font "$sans" -pointsize 11 "${files[@]}" -filter point -resize "$scale%" \
        -background '#444' -fill white -geometry +6+6 -tile 6x "$out/$name.png"
}

for d in "$bin"/graphs/jeu/model* "$bin"/graphs/splash "$bin"/graphs/règle "$bin"/graphs/message; do
    sheet "$d" "$(basename "$d")" 100
done
for d in "$bin"/Dominos/*; do
    sheet "$d" "tiles-$(basename "$d" | tr ' ' '_')" 400
done

# A lying face-up tile a-b from the chosen set, as the game composes it.
tiles="$bin/Dominos/$set_name"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
lying() { convert "$tiles/DH.bmp" "$tiles/$1H.bmp" -geometry +2+2 -composite \
              "$tiles/$2H.bmp" -geometry +27+2 -composite "$tmp/h$1$2.png"; }
upright() { convert "$tiles/DV.bmp" "$tiles/$2V.bmp" -geometry +2+2 -composite \
              "$tiles/$1V.bmp" -geometry +2+27 -composite "$tmp/v$1$2.png"; }
for ab in 35 51 13 66 64 42 20 11 56; do lying "${ab:0:1}" "${ab:1:1}"; done
upright 3 6
upright 4 4

for skin in "$bin"/graphs/jeu/model*; do
    m=$(basename "$skin")
    args=("$skin/fond.bmp")
    # The chain: opening tile 3-5, then to the right, and one upright under the opening tile.
    args+=("$tmp/h35.png" -geometry +76+144 -composite "$tmp/h51.png" -geometry +130+144 -composite
           "$tmp/h13.png" -geometry +184+144 -composite "$tmp/v36.png" -geometry +76+172 -composite)
    for x in 238 292 346 400 454 508 562 616 670; do
        args+=("$tmp/h66.png" -geometry +$x+144 -composite)
    done
    args+=("$tmp/v44.png" -geometry +696+172 -composite "$tmp/h64.png" -geometry +670+280 -composite)
    for s in 0 1 2 3 4 5; do
        args+=("$tiles/DHR.bmp" -geometry +$((210 + 54 * s))+78 -composite)
    done
    s=0
    for t in h42 h20 h11 h56 h66; do
        args+=("$tmp/$t.png" -geometry +$((210 + 54 * s))+340 -composite); s=$((s + 1))
    done
    for c in 0 1 2 3 4 5 6; do for r in 0 1 2; do
        [ $((c + r)) -eq 5 ] && continue
        args+=("$tiles/DHR.bmp" -geometry +$((131 + 54 * c))+$((417 + 28 * r)) -composite)
    done; done
    args+=("$skin/play_pass.bmp" -geometry +700+406 -composite)
    i=0
    for b in A B C D E; do
        args+=("$skin/opt_$b.bmp" -geometry +$((114 + 117 * i))+544 -composite); i=$((i + 1))
    done
    args+=(-font "$sans" -pointsize 15 -fill white
           -annotate +379+122 Dovid -annotate +374+335 Joueur
           -annotate +568+450 Dovid -annotate +564+506 Joueur
           -font "$hand" -pointsize 21 -annotate +648+452 12 -annotate +652+508 7
           -font "$sans" -pointsize 27 -fill black -annotate +340+235 'A moi !')
    convert "${args[@]}" "$out/table-$m.png"
done
# The rules screen with the third rule chosen and the pointer on "Jouer".
g="$bin/graphs"
regular=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
convert "$g/splash/marvole menu.bmp" "$g/splash/3.bmp" -geometry +418+247 -composite \
    "$g/splash/jouer.bmp" -geometry +167+411 -composite \
    -font "$sans" -pointsize 24 -fill black -gravity north -annotate +0+92 'Choix de la règle' \
    "$out/screen-rules.png"
# The reading page with a few lines of text and the pointer on "Fermer".
convert "$g/règle/Affichage_Regles.bmp" "$g/règle/Bt_regles_act.bmp" -geometry +596+453 -composite \
    -font "$regular" -pointsize 11 -fill black -annotate +96+92 'LE DOUBLE-SIX' \
    -annotate +96+118 "Le premier joueur pose un domino de son choix ; le suivant continue la chaîne en posant un domino" \
    -annotate +96+131 "dont une moitié porte le même nombre que l'une des extrémités." "$out/screen-reading.png"
# The message dialog over the table, golden text, the pointer on OK.
convert "$g/message/ft_jeu.bmp" "$g/message/OK_message.bmp" -geometry +279+135 -composite \
    -font "$sans" -pointsize 24 -fill 'rgb(255,210,0)' -gravity north \
    -annotate +0+40 'Vous avez gagné la manche !' -annotate +0+72 'Vous marquez 12 points.' \
    "$tmp/dialog.png"
convert "$out/table-model0.png" "$tmp/dialog.png" -geometry +65+128 -composite "$out/screen-dialog.png"
echo "contact sheets in $out"
