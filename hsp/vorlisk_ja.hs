;
; vorlisk_ja.hs - HSP ヘルプブラウザ用ヘルプソース (日本語)
; 行頭が ";" の行はコメントです。文字コードは Shift_JIS です。
;

%dll
vorlisk
%ver
unreleased
%date
unreleased
%author
the vorlisk developers
%note
vorlisk.as をインクルードしてください (#include "vorlisk.as")。vorlisk.dll はスクリプトか HSP 本体と同じフォルダに置きます。
64 ビット版ランタイム (hsp3_64) で使うときは、vorlisk_64.dll も同じフォルダに置きます。スクリプトを 64 ビット版向けにコンパイルすると (_HSP64 か __hsp64__ が定義されていると) vorlisk.as は vorlisk_64.dll を、それ以外では vorlisk.dll を使います。命令の書き方も引数も結果も、どちらの DLL でも同じです。
どちらの名前も定義しない 64 ビット版コンパイラでは、#include "vorlisk.as" の前に #define VORLISK_64 と書いてください。
%type
拡張命令
%port
Win



%index
vk_gcopyA
コピー元の設定
%group
vorlisk コピー命令
%prm
sx, sy
sx, sy : コピー元バッファ内の、コピー範囲の左上座標
%inst
カレントバッファ (gsel で選択したバッファ) をコピー元として、(sx, sy) をコピー範囲の左上として記憶します。この時点ではバッファの中身を読まず、何も検査しません。stat は 0 になります。
^
9 つの B コピー命令 (vk_gcopyB, vk_scgcopyB, vk_adgcopyB, vk_algcopyB, vk_bcgcopyB, vk_hlgcopyB, vk_andgcopyB, vk_orgcopyB, vk_notgcopyB) は、ここで記憶したコピー元から画素を取ります。コピー元の大きさと画素は各 B コピー命令の実行時に読まれるので、vk_gcopyA の後でコピー元に描いた内容も反映されます。
^
B コピー命令を呼ぶたびに、その前に vk_gcopyA を呼び直してください。B コピー命令は実行のたびに記憶した原点を内部形式 (sx の 3 倍と、コピー元の高さ - 1 - sy) に書き換えるため、vk_gcopyA を呼ばずに 2 回目のコピーをすると別の場所から画素を取ってしまいます。
^
コピー元のバッファを作り直すと (同じ ID に buffer, screen, bgscr を実行したり、picload で読み込んだりすると)、vk_gcopyA が記憶したバッファ情報は解放されます。その後は vk_gcopyA を呼び直してください。
^
原点が負のときはクリップされます。コピー元の左や上にはみ出した列と行が切り捨てられ、コピー先でもその分だけ右下にずれます。原点がコピー元の右端や下端より外にあるとコピー範囲は空になり、stat は 0 です (vk_scgcopyB だけは stat 1 で拒否します)。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	repeat 4
		gsel 1 : vk_gcopyA 0, 0     // コピーのたびに呼び直す
		gsel 0 : pos 20 + cnt * 80, 100 : gmode 2
		vk_gcopyB 64, 64
	loop
	redraw 1
	stop
%href
vk_gcopyB
vk_scgcopyB
gsel



%index
vk_gcopyB
記憶したコピー元からのコピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ (ドット単位)
%inst
vk_gcopyA で記憶したコピー元から w x h の範囲を、カレントバッファの pos の位置を左上としてコピーします。コピー元とコピー先は同じバッファでもかまいません。
^
コピーモードはコピー先の gmode で決まります。
^p
  gmode 1 以下 : 不透明。すべての画素をコピー
  gmode 2      : 黒 (0, 0, 0) の画素はコピーしない
  gmode 3 以上 : 何も描かない (stat 0)
^p
9 つの B コピー命令に共通の規則:
^p
  次の場合は stat 1 となり、何も描かず、記憶した原点も変わらない
    - vk_gcopyA をまだ一度も呼んでいない
    - コピー元とコピー先のパレットモードが違う
    - コピー先の pos の x が幅より大きい、または y が高さより大きい
    - コピー元バッファ自身の pos の x が幅より大きい、または
      y が高さより大きい (vk_scgcopyB は代わりに記憶した原点を調べる)
  それ以外は stat 0
^p
最後の条件はつまずきやすい点です。mes や print はコピー元バッファの pos を下へ動かすので、pos がバッファの外に出るとそこからのコピーはすべて拒否されます。コピーの前にコピー元で pos 0, 0 を実行してください。
^
pos が負のときは、コピー先の左や上にはみ出した部分が切り捨てられます。コピー範囲は両方のバッファに収まるようにクリップされ、幅や高さが 0 以下なら何も描きません。パレットモードのバッファには描かれません。パレットモードのバッファ同士のコピーは何もせず stat 0 です。
^
コピーは範囲の一番上の行から下へ、各行は左から右へ進みます。同じバッファの中で範囲が重なるときは、すでに書き換えた画素を新しい値で読みます。たとえばブロックを 1 行下へコピーすると、最初の行がくり返されます。
^
コピーの後、記憶した原点は内部形式に変わっています。次のコピーの前に vk_gcopyA を呼び直してください。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒が透明色
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // 不透明: 黒い四角が見える
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 200, 100 : gmode 2
	vk_gcopyB 64, 64                // 透明色付き
	redraw 1
	stop
%href
vk_gcopyA
vk_algcopyB
gmode
pos



%index
vk_scgcopyB
スクリーン合成コピー
%group
vorlisk コピー命令
%prm
w, h, rate
w, h : コピーする範囲の幅と高さ (ドット単位)
rate : コピー元の強さ (256 分率、0 から 256)
%inst
記憶したコピー元の w x h の範囲を、カレントバッファの pos の位置にスクリーン合成します。スクリーン合成は明るくするだけで、暗くはしません。画素の 3 つのバイトそれぞれについて、s をコピー元、d をコピー先のバイトとして:
^p
  s2  = (s * rate) >> 8
  new = (65536 - (256 - s2) * (256 - d)) >> 8
^p
rate 256 で完全なスクリーン合成、0 で変化なしです。0 より小さい rate は 0 として、256 より大きい rate は 256 として扱います。黒のバイトはコピー先を変えないので、gmode 2 でも gmode 0 と同じ結果になります。
^
計算例: 200 に 100 を重ねると rate 256 で 221、rate 128 で 160。128 と 128 なら 192。
^
gmode 3 以上では何も描かず stat 0 です。拒否 (stat 1) の条件は vk_gcopyB と同じですが、vk_scgcopyB はコピー元バッファの pos の代わりに記憶した原点を調べます (原点の x がコピー元の幅より大きい、または y が高さより大きいと拒否)。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 0, 128, 255 : circle 0, 0, 64, 64
	gsel 0
	color 200, 60, 40 : boxf
	redraw 0
	repeat 4
		gsel 1 : vk_gcopyA 0, 0
		gsel 0 : pos 20 + cnt * 80, 100
		vk_scgcopyB 64, 64, 64 + cnt * 64   // rate 64, 128, 192, 256
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_adgcopyB
vk_gcopyB



%index
vk_adgcopyB
加算合成コピー
%group
vorlisk コピー命令
%prm
w, h, rate
w, h : コピーする範囲の幅と高さ (ドット単位)
rate : コピー元の強さ (256 分率、1 から 256)
%inst
記憶したコピー元の w x h の範囲を rate 倍して、カレントバッファの pos の位置に加算します。各バイトは 255 で頭打ちになります。
^p
  new = min(255, d + ((s * rate) >> 8))      rate 1 から 255
  new = min(255, d + s)                      rate 256
^p
256 より大きい rate は 256 として扱います。rate が 0 以下なら拒否され、stat 1 で何も描きません。
^
vk_adgcopyB は gmode を見ません。gmode 3 以上も含め、どのコピーモードでも加算します。黒は何も足さないので、コピー元が黒の部分はいつでも透明になります。
^
計算例: 100 + 100 は rate 256 で 200、rate 255 で 199。200 + 100 は 255。
^
その他の拒否 (stat 1) の条件は vk_gcopyB と同じです。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 255, 96, 32 : circle 0, 0, 64, 64
	gsel 0
	color 30, 30, 60 : boxf
	redraw 0
	repeat 40
		gsel 1 : vk_gcopyA 0, 0
		gsel 0 : pos rnd(576), rnd(416)
		vk_adgcopyB 64, 64, 96      // 重なった火花は白に近づく
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_scgcopyB
vk_gcopyB



%index
vk_algcopyB
半透明合成コピー
%group
vorlisk コピー命令
%prm
w, h, rate
w, h : コピーする範囲の幅と高さ (ドット単位)
rate : コピー元の重み (256 分率、1 から 256)
%inst
記憶したコピー元の w x h の範囲を、カレントバッファの pos の位置に半透明合成します。コピー元の重みが rate、コピー先の重みが 256 - rate です。
^p
  new = (s * rate + d * (256 - rate)) >> 8
^p
rate 1 から 255 で合成します。rate 256 以上では呼び出し全体を vk_gcopyB に任せ、gmode に応じた通常のコピー (不透明または透明色付き) になります。256 未満の rate でコピー元がそのまま再現されることはありません (rate 255 で 0 に 255 を重ねると 254)。
^
rate 0 は拒否され stat 1 です。負の rate では何も描かず stat 0 で、記憶した原点もそのままです。
^
gmode 2 では黒の画素をコピーしません。gmode 0 では黒の画素がコピー先を d * (256 - rate) >> 8 に暗くします。gmode 3 以上では何も描かず stat 0 です。その他の拒否 (stat 1) の条件は vk_gcopyB と同じです。
^
計算例: 200 に 100 を重ねると rate 128 で 150、64 で 125、192 で 175。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 255, 255, 255 : circle 0, 0, 64, 64
	gsel 0
	color 0, 100, 0 : boxf
	redraw 0
	repeat 4
		gsel 1 : vk_gcopyA 0, 0
		gsel 0 : pos 20 + cnt * 80, 100 : gmode 2
		vk_algcopyB 64, 64, 64 + cnt * 64   // 64, 128, 192, 256 (通常のコピー)
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_gcopyB
vk_bcgcopyB



%index
vk_bcgcopyB
明るさを変えてコピー
%group
vorlisk コピー命令
%prm
w, h, amount
w, h   : コピーする範囲の幅と高さ (ドット単位)
amount : コピー元の各バイトに足す値 (-255 から 255)
%inst
記憶したコピー元の w x h の範囲を、各画素の 3 つのバイトに amount を足して、カレントバッファの pos の位置にコピーします。結果は 0 から 255 に収められます。
^p
  new = s + amount (0 から 255 に収める)
^p
コピー先は読みません。amount が 0 なら呼び出し全体を vk_gcopyB に任せます。255 より大きい amount は 255 として、-255 より小さい amount は -255 として扱います。
^
gmode 2 では黒の画素をコピーしません。gmode 0 では黒の画素も明るさが変わるため、amount が正だとスプライトの黒い部分が灰色 (amount, amount, amount) になり、負なら黒のままです。gmode 3 以上では何も描かず stat 0 です。拒否 (stat 1) の条件は vk_gcopyB と同じです。
^
計算例: 200 + 50 は 250、200 + 100 は 255、10 - 50 は 0。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 128, 96, 64 : circle 0, 0, 64, 64
	gsel 0
	color 60, 60, 60 : boxf
	redraw 0
	repeat 5
		gsel 1 : vk_gcopyA 0, 0
		gsel 0 : pos 20 + cnt * 80, 100 : gmode 2
		vk_bcgcopyB 64, 64, cnt * 64 - 128  // -128 から 128
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_algcopyB
vk_gcopyB



%index
vk_hlgcopyB
乗算合成コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ (ドット単位)
%inst
記憶したコピー元の w x h の範囲を、カレントバッファの pos の位置に 2 倍のゲインで乗算合成します。
^p
  new = min(255, (s * d) >> 7)
^p
コピー元のバイトが 128 ならコピー先はそのまま、それより暗ければ暗く、明るければ最大でほぼ 2 倍まで明るくなります。つまり灰色 (128) を基準にした画像はライトマップとして使えます。128 より暗い部分が影、明るい部分がハイライトになります。
^
gmode 2 では黒の画素をコピーしません。gmode 0 では黒がコピー先を黒にします。gmode 3 以上では何も描かず stat 0 です。拒否 (stat 1) の条件は vk_gcopyB と同じです。
^
計算例: 128 x 200 は 200、64 x 100 は 50、255 x 100 は 199、255 x 200 は 255。
%sample
	#include "vorlisk.as"
	buffer 1, 128, 128              // ライトマップ: 灰色 128 で変化なし
	color 128, 128, 128 : boxf
	color 255, 255, 200 : circle 32, 32, 96, 96
	gsel 0
	color 90, 110, 140 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 100, 100 : gmode 0
	vk_hlgcopyB 128, 128
	redraw 1
	stop
%href
vk_gcopyA
vk_gcopyB
vk_andgcopyB



%index
vk_andgcopyB
AND 合成コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ (ドット単位)
%inst
記憶したコピー元の w x h の範囲を、カレントバッファの pos の位置にバイトごとの AND で合成します。
^p
  new = d and s
^p
白はコピー先をそのまま残し、黒はコピー先を黒にします。gmode 2 では黒の画素をコピーしません (コピー先がそのまま残ります)。gmode 3 以上では何も描かず stat 0 です。拒否 (stat 1) の条件は vk_gcopyB と同じです。
^
白地に黒で描いたマスクを AND し、黒地のスプライトを OR で重ねるのが、昔ながらの 2 段階のスプライト描画です。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // マスク: 白地に黒い形
	color 255, 255, 255 : boxf
	color 0, 0, 0 : circle 0, 0, 64, 64
	gsel 0
	color 200, 200, 80 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 100, 100 : gmode 0
	vk_andgcopyB 64, 64             // 黒い穴が開く
	redraw 1
	stop
%href
vk_orgcopyB
vk_notgcopyB
vk_gcopyA



%index
vk_orgcopyB
OR 合成コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ (ドット単位)
%inst
記憶したコピー元の w x h の範囲を、カレントバッファの pos の位置にバイトごとの OR で合成します。
^p
  new = d or s
^p
vk_orgcopyB は gmode を見ません。gmode 3 以上も含め、どのコピーモードでも描きます。黒は OR しても何も変えないので、コピー元が黒の画素ではいつでもコピー先が残ります。拒否 (stat 1) の条件は vk_gcopyB と同じです。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 0, 0, 255 : circle 0, 0, 64, 64
	gsel 0
	color 255, 0, 0 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 100, 100
	vk_orgcopyB 64, 64              // 赤 or 青 = マゼンタ
	redraw 1
	stop
%href
vk_andgcopyB
vk_notgcopyB
vk_gcopyA



%index
vk_notgcopyB
反転コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ (ドット単位)
%inst
記憶したコピー元の w x h の範囲をビット反転して、カレントバッファの pos の位置に書きます。
^p
  new = 255 - s
^p
コピー先は読みません。gmode 2 では黒の画素をコピーしません (白にせず、そのまま残します)。gmode 3 以上では何も描かず stat 0 です。拒否 (stat 1) の条件は vk_gcopyB と同じです。
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 320, 480
	gsel 0 : vk_gcopyA 0, 0         // ウィンドウ自身をコピー元にする
	pos 320, 0 : gmode 0
	redraw 0
	vk_notgcopyB 320, 480           // 右半分に左半分の反転
	redraw 1
	stop
%href
vk_andgcopyB
vk_orgcopyB
vk_gcopyA



%index
vk_pset
点を描く
%group
vorlisk 描画命令
%prm
x, y
x, y : 点の座標
%inst
カレントバッファの (x, y) の画素を、現在の描画色 (color) にします。画素は上書きされ、合成はしません。pos は動きません。バッファの外の点と、パレットモードのバッファへの点は描かれません。stat は 0 です。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	color 255, 255, 255
	redraw 0
	repeat 5000
		vk_pset rnd(640), rnd(480)
	loop
	redraw 1
	stop
%href
vk_circleA
pset
color



%index
vk_circleA
pos を中心に円を描く
%group
vorlisk 描画命令
%prm
r, mode
r    : 半径 (ドット単位、1 以上)
mode : 0 で描く。それ以外の値では何も描かない
%inst
カレントバッファの pos を中心に、半径 r の円周を現在の描画色で描きます。円周の各点はモジュールのサイン・コサインテーブルから求め、1 ドットずつ描きます。バッファの外の点は飛ばし、隣の行へはみ出すことはありません。パレットモードのバッファには描きません。半径が 0 以下なら何も描きません。stat は 0 です。
^
点の数は半径に応じて 2 のべき乗で増え、半径 1 で 12 点、半径 721 から 1440 で 11521 点です。それより大きい円も 11521 点のままなので、とても大きな円では隙間ができます。バッファより大きな円でもかまいません。外にはみ出した点は飛ばされます。
^
点の位置は切り捨てで求めるため、円は右や下よりも左や上に 1 ドット広がります。半径 10 の 45 度の点は、片側で +7、反対側で -8 になります。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	redraw 0
	pos 320, 240
	repeat 20
		color 255, cnt * 12, 0
		vk_circleA 10 + cnt * 10, 0
	loop
	redraw 1
	stop
%href
vk_circleBB
vk_circleGDIB
pos



%index
vk_circleBA
楕円の枠の 1 つ目の角を設定
%group
vorlisk 描画命令
%prm
x, y
x, y : 枠の 1 つ目の角
%inst
vk_circleBB と vk_circleGDIB が楕円を描く枠の、1 つ目の角として (x, y) を記憶します。この角はどのバッファにも属さず、次に vk_circleBA を呼ぶまで保たれます。最初の vk_circleBA までは (0, 0) です。stat は 0 です。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	color 0, 255, 128
	redraw 0
	vk_circleBA 100, 100
	vk_circleBB 540, 380, 0
	redraw 1
	stop
%href
vk_circleBB
vk_circleGDIB



%index
vk_circleBB
枠に内接する楕円を描く
%group
vorlisk 描画命令
%prm
x, y, mode
x, y : 枠の 2 つ目の角
mode : 0 で描く。それ以外の値では何も描かない
%inst
vk_circleBA で記憶した角と (x, y) を結ぶ枠に内接する楕円の周を、vk_circleA と同じ方法で現在の描画色で描きます。stat は 0 です。
^
中心は 2 つの角の和の半分、各半径は差の半分の絶対値で、どちらも切り捨てで求めます。そのため幅や高さが奇数の枠では、角を指定する順番で 1 ドット変わります。x = 0 から 5 の枠では半径 2、同じ枠を 5 から 0 で指定すると半径 3 です。両方の半径が 0 なら何も描きません。バッファの外の点は飛ばし、パレットモードのバッファには描きません。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	redraw 0
	repeat 10
		color 255 - cnt * 20, 128, cnt * 25
		vk_circleBA 320 - cnt * 30, 240 - cnt * 10
		vk_circleBB 320 + cnt * 30, 240 + cnt * 10, 0
	loop
	redraw 1
	stop
%href
vk_circleBA
vk_circleA
vk_circleGDIB



%index
vk_circleGDIB
GDI で楕円を描く
%group
vorlisk 描画命令
%prm
x, y
x, y : 枠の 2 つ目の角
%inst
vk_circleBA で記憶した角と (x, y) を結ぶ枠に、Windows の GDI で楕円を描きます。描き方は GDI の Ellipse と同じで、枠の右端と下端は含みません。輪郭は現在の描画色の 1 ドットの実線です。stat は 0 です。
^
内側は、そのバッファのデバイスコンテキストが選択しているブラシで塗られます。vk_circleGDIB はブラシを選択しません。作ったばかりのバッファでは標準の白いブラシですが、スクリプトがそれまでに描いた内容によって変わっていることがあるため、塗りつぶしの色はスクリプトの履歴しだいです。
^
クリップは GDI が行い、パレットモードのバッファにも描きます。角の座標はそのまま GDI に渡します。
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 160, 120
	vk_circleGDIB 480, 360          // 黄色の輪郭。内側は DC のブラシ
	redraw 1
	stop
%href
vk_circleBA
vk_circleBB



%index
vk_sin
テーブルからサインを得る
%group
vorlisk 計算命令
%prm
v, angle
v     : サインを受け取る整数型の変数
angle : 角度 (1/32 度単位。2880 = 90 度、11520 = 360 度)
%inst
angle のサインを、小数部 15 ビットの固定小数点で変数 v に代入します。32768 が 1.0 にあたり、値は -32768 から 32768 です。stat は 0 です。
^
値は 1 周 11520 項目のテーブルから取ります。テーブルはモジュールの読み込み時に作られ、どの Windows でも同じ値になります。0 から 11520 の範囲外の角度は 11520 で割った余りとして扱います (-1 は 11519、11521 は 1)。
^
テーブルにはサインの 65536 倍を 0 方向に切り捨てた値が入っていて、それを切り捨てで半分にするため、整数になるはずの値が 1 小さくなることがあります。vk_sin で 960 (30 度) は 16383、6720 (210 度) は -16384 です。
^
角度 angle の方向に距離 r だけ離れた点は、vk_cos の値を c、vk_sin の値を s として x + ((c * r) >> 15), y + ((s * r) >> 15) です。
%sample
	#include "vorlisk.as"
	s = 0 : c = 0
	color 0, 0, 0 : boxf
	color 0, 255, 0
	redraw 0
	repeat 640
		vk_sin s, cnt * 36           // ウィンドウの幅で 2 周
		vk_pset cnt, 240 - ((s * 200) >> 15)
	loop
	redraw 1
	stop
%href
vk_cos
vk_circleA



%index
vk_cos
テーブルからコサインを得る
%group
vorlisk 計算命令
%prm
v, angle
v     : コサインを受け取る整数型の変数
angle : 角度 (1/32 度単位。2880 = 90 度、11520 = 360 度)
%inst
angle のコサインを、小数部 15 ビットの固定小数点で変数 v に代入します。32768 が 1.0 にあたります。stat は 0 です。0 から 11520 の範囲外の角度は 11520 で割った余りとして扱います。テーブルと丸めについては vk_sin を参照してください。vk_cos で 1920 (60 度) は 16384、3840 (120 度) は -16384 です。
%sample
	#include "vorlisk.as"
	s = 0 : c = 0
	color 0, 0, 0 : boxf
	color 255, 255, 255
	redraw 0
	repeat 11520 / 16
		vk_sin s, cnt * 16
		vk_cos c, cnt * 16
		vk_pset 320 + ((c * 200) >> 15), 240 - ((s * 200) >> 15)
	loop
	redraw 1
	stop
%href
vk_sin



%index
vk_chkcollA
判定の基準になる矩形を設定
%group
vorlisk 計算命令
%prm
x1, y1, x2, y2
x1, y1 : 左上の角
x2, y2 : 右下の角
%inst
vk_chkcollB が判定の基準にする矩形 (x1, y1)-(x2, y2) を記憶します。この矩形はどのバッファにも属さず、次に vk_chkcollA を呼ぶまで保たれます。最初の vk_chkcollA までは 1 点 (0, 0) です。stat は 0 です。
^
矩形は両方の角を含みます。(0, 0)-(10, 10) は 11 x 11 点です。左上の角を先に指定してください。モジュールが角を並べ替えることはありません。
%sample
	#include "vorlisk.as"
	vk_chkcollA 100, 100, 200, 200
	vk_chkcollB 150, 150, 250, 250
	mes "stat = " + stat + " (1: 重なっている)"
	stop
%href
vk_chkcollB
vk_chklen



%index
vk_chkcollB
矩形を基準の矩形と判定
%group
vorlisk 計算命令
%prm
x1, y1, x2, y2
x1, y1 : 左上の角
x2, y2 : 右下の角
%inst
矩形 (x1, y1)-(x2, y2) を vk_chkcollA で記憶した矩形と比べ、結果を stat に返します。
^p
  stat 3 : 基準の矩形の内側にある (辺の上も含む。同じ矩形も 3)
  stat 1 : 接しているか重なっているが、内側ではない
  stat 0 : 離れている (x か y の方向に 1 以上の隙間がある)
^p
辺が接しているだけでも重なりとみなします。内側の判定は片方向で、基準の矩形を含む大きな矩形は 3 ではなく 1 になります。座標は符号付き整数として全範囲で比較します。
^
上の結果は、どちらの矩形も左上の角を先に指定した場合のものです。角を逆に指定すると、結果はモジュールの決まった比較順序で決まり、角の間の領域とは一致しないことがあります。
%sample
	#include "vorlisk.as"
	x = 0
	repeat
		redraw 0
		color 0, 0, 0 : boxf
		x = (x + 2) \ 640
		vk_chkcollA 250, 180, 390, 300
		vk_chkcollB x, 220, x + 60, 260
		r = stat
		color 128, 128, 128 : boxf 250, 180, 390, 300
		color 255, 0, 0                 // 離れている
		if r = 1 : color 255, 255, 0    // 接している・重なっている
		if r = 3 : color 0, 255, 0      // 内側
		boxf x, 220, x + 60, 260
		redraw 1
		await 16
	loop
%href
vk_chkcollA
vk_chklen



%index
vk_chklen
2 点間の距離
%group
vorlisk 計算命令
%prm
x1, y1, x2, y2
x1, y1 : 1 つ目の点
x2, y2 : 2 つ目の点
%inst
(x1, y1) と (x2, y2) の距離の 256 倍を切り捨てた値を stat に返します。
^p
  stat = floor(256 * sqrt((x2 - x1)^2 + (y2 - y1)^2))
^p
どんな 2 点でも結果は正確です。差、その 2 乗、平方根をオーバーフローも丸め誤差もなしに計算します。結果は 2147483647 で頭打ちになり、距離がおよそ 8388608 でそこに達します。点の順番は結果に影響しません。
^
ドット単位の距離は stat >> 8 です。(0, 0) から (3, 4) は 1280、つまり 5.0 です。
%sample
	#include "vorlisk.as"
	vk_chklen 0, 0, 3, 4
	mes "距離 * 256 = " + stat          // 1280
	vk_chklen 0, 0, 1, 1
	mes "sqrt 2 * 256 = " + stat        // 362
	stop
%href
vk_chkcollB



%index
vk_tickcountA
開始値からの経過ミリ秒を stat に返す
%group
vorlisk 計算命令
%prm
start
start : 以前に vk_tickcountB v, 0 で得たティック
%inst
start からの経過時間をミリ秒で stat に返します。Windows のマルチメディアタイマー (timeGetTime) から start を引いた値で、32 ビットで折り返すため、49.7 日ごとのタイマーの折り返しをまたいでも正しい値になります。
^
start は過去の値に限ります。モジュールは start - 現在値 を返し、HSP は正の戻り値をエラー (ビット 16 か 17 が立っていれば待ちの要求) として扱います。未来の start や、Windows の起動から 24.8 日を過ぎたあとの start 0 (ティックそのものが 2147483647 を超える) ではスクリプトが止まります。そうなりうる場面では、値を変数に代入する vk_tickcountB を使ってください。
%sample
	#include "vorlisk.as"
	t0 = 0
	vk_tickcountB t0, 0             // 現在のティック
	wait 50
	vk_tickcountA t0
	mes "経過: " + stat + " ms"
	stop
%href
vk_tickcountB



%index
vk_tickcountB
開始値からの経過ミリ秒を変数に代入
%group
vorlisk 計算命令
%prm
v, start
v     : 値を受け取る整数型の変数
start : 開始値。0 ならティックそのもの
%inst
Windows のマルチメディアタイマー (timeGetTime) から start を引いた値を、32 ビットで折り返すミリ秒として変数 v に代入します。stat は 0 です。
^
start 0 ではティックそのものを代入します。この値は起動から 24.8 日を過ぎると負になりますが、ティックどうしの差は、24.8 日までの間隔ならその境目もタイマーの 49.7 日ごとの折り返しもまたいで正しく求まります。未来の start では負の値になるだけで、エラーにはなりません。
%sample
	#include "vorlisk.as"
	t0 = 0 : t = 0
	vk_tickcountB t0, 0
	repeat
		vk_tickcountB t, t0
		redraw 0
		color 255, 255, 255 : boxf
		color 0, 0, 0 : pos 10, 10
		mes "開始から " + t + " ms"
		redraw 1
		await 16
	loop
%href
vk_tickcountA



%index
vk_getdisp
デスクトップをバッファに取り込む
%group
vorlisk デスクトップ命令
%prm
x, y
x, y : デスクトップ上の矩形の左上 (画面のドット単位)
%inst
Windows のデスクトップの (x, y) から矩形を、GDI (ディスプレイのデバイスコンテキストからの BitBlt) でカレントバッファの左上に取り込みます。stat は 0 です。
^
大きさはバッファの大きさではなく、ウィンドウサイズです。ウィンドウならクライアント領域の大きさで、buffer で作ったバッファでは先に width 命令で設定します。画面の外にあたる部分には Windows が返すものが入ります。バッファのパレットモードは見ません。
%sample
	#include "vorlisk.as"
	buffer 1, 320, 240
	width 320, 240                  // vk_getdisp が転送する大きさ
	vk_getdisp 0, 0                 // デスクトップの左上
	gsel 0
	pos 0, 0 : gcopy 1, 0, 0, 320, 240
	stop
%href
vk_dispdraw
width



%index
vk_dispdraw
バッファをデスクトップに描く
%group
vorlisk デスクトップ命令
%prm
x, y
x, y : デスクトップ上の矩形の左上 (画面のドット単位)
%inst
カレントバッファの左上の矩形を、GDI で Windows のデスクトップの (x, y) に直接描きます。自分のウィンドウは持たないので、ほかのウィンドウが再描画するとその上に描かれます。stat は 0 です。
^
大きさは vk_getdisp と同じくウィンドウサイズです (バッファでは width で設定します)。
%sample
	#include "vorlisk.as"
	buffer 1, 200, 100
	width 200, 100
	color 255, 0, 0 : boxf
	color 255, 255, 255 : pos 10, 40 : mes "デスクトップに描画"
	vk_dispdraw 100, 100
	stop
%href
vk_getdisp
width
