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
# Every tile set on every skin: a face-up chain on the play area, backs on the stock tray, and
# the CIELAB distance (CIE 1976) of the face to the play area and of the back to the tray, both
# from mean colours, as tests/assets measures them.
mean_rgb() { # picture geometry
    convert "$1" -crop "$2" +repage -scale '1x1!' -depth 8 -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:
}
delta_e() { # r g b r g b
    awk -v r1="$1" -v g1="$2" -v b1="$3" -v r2="$4" -v g2="$5" -v b2="$6" '
    function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
    function f(t) { return t > 216 / 24389 ? t ^ (1 / 3) : (24389 / 27 * t + 16) / 116 }
    function lab(r, g, b, out) {
        r = lin(r); g = lin(g); b = lin(b)
        x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047)
        y = f(0.2126 * r + 0.7152 * g + 0.0722 * b)
        z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883)
        out[1] = 116 * y - 16; out[2] = 500 * (x - y); out[3] = 200 * (y - z)
    }
    BEGIN { lab(r1, g1, b1, p); lab(r2, g2, b2, q)
            printf "%.1f", sqrt((p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 + (p[3] - q[3]) ^ 2) }'
}
rows=()
for skin in "$bin"/graphs/jeu/model*; do
    m=$(basename "$skin")
    play=$(mean_rgb "$skin/fond.bmp" 646x162+76+144)
    tray=$(mean_rgb "$skin/fond.bmp" 376x110+131+417)
    cells=()
    for set in "$bin"/Dominos/*; do
        s=$(basename "$set")
        face=$(convert "$set/DH.bmp" -format '%[pixel:p{10,12}]' info: | tr -dc '0-9,' | tr ',' ' ')
        back=$(mean_rgb "$set/DHR.bmp" 52x26+0+0)
        # shellcheck disable=SC2086
        dp=$(delta_e $face $play)
        # shellcheck disable=SC2086
        db=$(delta_e $back $tray)
        cell="$tmp/cell-$m-${s// /_}.png"
        convert "$skin/fond.bmp" -crop 190x70+90+200 +repage \
            \( "$set/DH.bmp" "$set/6H.bmp" -geometry +2+2 -composite "$set/5H.bmp" -geometry +27+2 -composite \) -geometry +12+8 -composite \
            \( "$set/DH.bmp" "$set/5H.bmp" -geometry +2+2 -composite "$set/3H.bmp" -geometry +27+2 -composite \) -geometry +66+8 -composite \
            \( "$set/DV.bmp" "$set/4V.bmp" -geometry +2+2 -composite "$set/3V.bmp" -geometry +2+27 -composite \) -geometry +120+8 -composite \
            "$tmp/face.png"
        convert "$skin/fond.bmp" -crop 190x70+131+417 +repage \
            "$set/DHR.bmp" -geometry +0+0 -composite "$set/DHR.bmp" -geometry +54+0 -composite \
            "$set/DHR.bmp" -geometry +0+28 -composite "$tmp/back.png"
        convert -size 190x34 xc:'#222' -font "$sans" -pointsize 12 -fill white \
            -annotate +6+14 "$s on $m" -annotate +6+29 "ΔE face $dp, back $db" "$tmp/label.png"
        convert "$tmp/face.png" "$tmp/back.png" "$tmp/label.png" -append "$cell"
        cells+=("$cell")
    done
    convert "${cells[@]}" -bordercolor '#222' -border 2 +append "$tmp/row-$m.png"
    rows+=("$tmp/row-$m.png")
done
convert "${rows[@]}" -append "$out/tile-sets-on-skins.png"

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
