;
; vorlisk_ja.hs - HSP ヘルプブラウザ用ヘルプソース（日本語）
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
vorlisk.as をインクルードし、スクリプトと同じフォルダに vorlisk.dll（64 ビット版ランタイムでは vorlisk_64.dll）を置くこと。
%type
拡張命令
%port
Win



%index
vorlisk
vorlisk の概要（インストールと 64 ビット版ランタイム）
%group
vorlisk 概要
%prm
%inst
vorlisk は、24 の命令を持つプラグイン DLL です。HSP の画面どうしで矩形をコピー・合成する命令、点・円・楕円を描く命令、矩形の当たり判定と 2 点間の距離を求める命令、サイン・コサインのテーブルとミリ秒単位のタイマー値を得る命令、デスクトップとのあいだでドットを転送する命令があります。
^
インストール：vorlisk.dll と vorlisk.as をスクリプトと同じフォルダに置きます。どのスクリプトからも使うなら、vorlisk.as を HSP の common フォルダに、vorlisk.dll を hsp3.exe と同じフォルダに置きます。スクリプトの先頭には #include "vorlisk.as" と書いてください。スクリプトから作った実行ファイルを動かすには、実行ファイルと同じフォルダに vorlisk.dll が必要です。DLL は実行ファイルにパックできません。hsphelp フォルダには、vorlisk.hs と vorlisk_ja.hs のどちらか一方だけを置いてください。両方を置くと、ヘルプにすべての命令が 2 回ずつ出ます。
^
64 ビット版ランタイム（hsp3_64.exe）は vorlisk.dll を読み込めません。vorlisk_64.dll も同じ場所に置き、スクリプトの先頭で、vorlisk.as より前にランタイムのヘッダをインクルードしてください。
^p
	#include "hsp3_64.as"
	#include "vorlisk.as"
^p
hsp3_64.as が定義する __hsp64__ を見て、vorlisk.as は vorlisk_64.dll を使います。hsp3_64.as を vorlisk.as より後にインクルードすると間に合わず、vorlisk.dll が使われたままになり、最初の命令でエラー 38「外部DLLの呼び出しに失敗しました」で止まります。hsp3_64.as を使わないときは、#include "vorlisk.as" の前に #define VORLISK_64 と書いてください。命令の書き方、引数、実行結果は、どちらの DLL でも同じです。
^
画面を扱う命令は、gsel で選んだ画面（描画先）を対象にし、そのカレントポジション（pos）、コピーモード（gmode）、描画色（color）を使います。実行結果はシステム変数 stat に代入されます。コピーが実行されなかったときは 1、vk_chkcollB は判定の結果、vk_chklen は距離、vk_tickcountA は経過ミリ秒で、それ以外は 0 です。描くあいだは redraw 0 にしておき、最後に redraw 1 で画面に反映してください。
^
自分で命令を定義する人へ：vorlisk.as は各命令を #func global vk_gcopyB vk_gcopyB $2 のように定義しています。関数名を " で囲まないので、コンパイラは _vk_gcopyB@16 を呼ぶように登録し、ランタイムは従来の方式で戻り値を stat に代入します。" で囲んでも、タイプ指定が数値（$0、$1、$2）なら同じ方式です。" で囲み、タイプ指定を名前（int、var など）で書いたときだけ、戻り値がそのまま stat に入ります（1 のかわりに -1）。念のため、vorlisk_64.dll は各命令を名前修飾のない名前（vk_gcopyB など）でも公開し、vorlisk.as は _HSP64 が定義されていても vorlisk_64.dll を使います。どちらも HSP のコンパイラでは使われない備えです（HSP のコンパイラは、" で囲まない関数名を常に名前修飾して _名前@16 にし、_HSP64 は定義しません）。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒は透明色
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0                          // ウィンドウ。ここがコピー先
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0         // コピー元は画面 1 の (0, 0) から
	gsel 0 : pos 100, 80 : gmode 2  // コピー先の位置とコピーモード
	vk_algcopyB 64, 64, 128         // 半透明のスプライト
	redraw 1
	stop
%href
vk_gcopyA
vk_gcopyB
gsel
redraw



%index
vk_gcopyA
コピー元の設定
%group
vorlisk コピー命令
%prm
sx, sy
sx, sy : コピー元の画面で、コピーする範囲の左上の座標
%inst
gsel で選んだ画面（描画先）をコピー元として、(sx, sy) をコピーする範囲の左上の座標として記憶します。この時点では画面の中身を読まず、何も調べません。stat は 0 になります。
^
9 つの B コピー命令（vk_gcopyB、vk_scgcopyB、vk_adgcopyB、vk_algcopyB、vk_bcgcopyB、vk_hlgcopyB、vk_andgcopyB、vk_orgcopyB、vk_notgcopyB）は、ここで記憶したコピー元からドットを取ります。コピー元の大きさとドットは、B コピー命令を実行したときに読むので、vk_gcopyA のあとでコピー元に描いた内容も反映されます。
^
B コピー命令の前には、毎回 vk_gcopyA を実行し直してください。B コピー命令は実行のたびに、記憶したコピー元の座標を内部の形（sx の 3 倍と、コピー元の高さ - 1 - sy）に書き換えます。vk_gcopyA を実行し直さずに 2 回目のコピーをすると、別の場所からドットを取ってしまいます。
^
コピー元の画面を作り直すと（同じ ID に buffer、screen、bgscr を実行したり、picload で読み込んだりすると）、vk_gcopyA が記憶した画面の情報は解放されます。そのあとは vk_gcopyA を実行し直してください。
^
コピー元の座標が負のときはクリップされます。コピー元の左や上にはみ出した列と行は切り捨てられ、残りの部分は、切り捨てた分だけコピー先で右下にずれて描かれます。コピー元の座標がコピー元の右端や下端より外にあると、コピーする範囲は空になり、stat は 0 です（vk_scgcopyB だけは実行されず、stat は 1 です）。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	repeat 4
		gsel 1 : vk_gcopyA 0, 0     // コピーのたびに実行し直す
		gsel 0 : pos 20 + cnt * 80, 100 : gmode 2
		vk_gcopyB 64, 64
	loop
	redraw 1
	stop
%href
vk_gcopyB
vk_scgcopyB
gsel
gcopy
redraw



%index
vk_gcopyB
記憶したコピー元からのコピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ（ドット単位）
%inst
vk_gcopyA で記憶したコピー元から w × h ドットの範囲を、描画先のカレントポジションを左上としてコピーします。コピー元とコピー先は同じ画面でもかまいません。
^
コピーモードは、コピー先の gmode で決まります。
^p
  gmode 1 以下 : 不透明。すべてのドットをコピーする
  gmode 2      : 透明色付き。コピー元の黒 (0, 0, 0) のドットはコピーしない
  gmode 3 以上 : 何も描かない（stat は 0）
^p
9 つの B コピー命令に共通の決まり：
^p
  次のときは実行されません（stat=1）。何も描かず、
  記憶したコピー元の座標も変わりません。
    - vk_gcopyA をまだ一度も実行していない
    - コピー元とコピー先のパレットモードが違う
    - コピー先のカレントポジションの x が幅より大きい、
      または y が高さより大きい
    - コピー元の画面自身のカレントポジションの x が幅より
      大きい、または y が高さより大きい（vk_scgcopyB は、
      かわりに記憶したコピー元の座標を調べる）
  それ以外のとき、stat は 0 です。
^p
最後の条件には注意してください。mes や print はコピー元の画面のカレントポジションを下へ動かすので、カレントポジションが画面の外に出ると、そこからのコピーはすべて実行されなくなります。コピーの前に、コピー元の画面で pos 0, 0 を実行しておいてください。
^
カレントポジションが負のときは、コピー先の左や上にはみ出した部分が切り捨てられます。コピーする範囲は両方の画面に収まるようにクリップされ、幅や高さが 0 以下なら何も描きません。パレットモードの画面には描きません。パレットモードの画面どうしのコピーは何もせず、stat は 0 です。
^
コピーは範囲の一番上の行から下へ、各行は左から右へ進みます。同じ画面の中で範囲が重なるときは、すでに書き換えたドットを新しい値で読みます。たとえばブロックを 1 行下へコピーすると、最初の行がくり返されます。
^
コピーのあと、記憶したコピー元の座標は内部の形に変わっています。次のコピーの前に vk_gcopyA を実行し直してください。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒は透明色
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // 不透明。黒い四角も見える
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
gcopy
redraw



%index
vk_scgcopyB
スクリーン合成コピー
%group
vorlisk コピー命令
%prm
w, h, rate
w, h : コピーする範囲の幅と高さ（ドット単位）
rate : ブレンド率（0～256）
%inst
記憶したコピー元の w × h ドットの範囲を、描画先のカレントポジションにスクリーン合成します。スクリーン合成は明るくするだけで、暗くはしません。s をコピー元、d をコピー先のバイトとして、ドットの 3 つのバイトそれぞれを次のように計算します。
^p
  s2  = (s * rate) >> 8
  new = (65536 - (256 - s2) * (256 - d)) >> 8
^p
ブレンド率 256 で完全なスクリーン合成になり、0 では何も変わりません。0 より小さいブレンド率は 0 として、256 より大きいブレンド率は 256 として扱います。コピー元のバイトが 0 ならコピー先のバイトは変わらないので、gmode 2 でも gmode 0 と同じ結果になります。
^
計算例：コピー元が 200、コピー先が 100 のとき、ブレンド率 256 で 221、128 で 160 になります。コピー元もコピー先も 128 なら、ブレンド率 256 で 192 です。
^
gmode 3 以上では何も描かず、stat は 0 です。実行されない（stat=1）条件は vk_gcopyB と同じですが、vk_scgcopyB はコピー元の画面のカレントポジションのかわりに、記憶したコピー元の座標を調べます（x がコピー元の幅より大きいか、y が高さより大きいと実行されません）。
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
		vk_scgcopyB 64, 64, 64 + cnt * 64   // ブレンド率 64、128、192、256
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_adgcopyB
vk_gcopyB
gcopy
redraw



%index
vk_adgcopyB
加算合成コピー
%group
vorlisk コピー命令
%prm
w, h, rate
w, h : コピーする範囲の幅と高さ（ドット単位）
rate : ブレンド率（1～256）
%inst
記憶したコピー元の w × h ドットの範囲の各バイトにブレンド率/256 を掛けて、描画先のカレントポジションに加算します。各バイトは 255 で頭打ちになります。
^p
  new = min(255, d + ((s * rate) >> 8))      ブレンド率 1～255
  new = min(255, d + s)                      ブレンド率 256
^p
256 より大きいブレンド率は 256 として扱います。ブレンド率が 0 以下のときは実行されません（stat=1）。何も描きません。
^
vk_adgcopyB は gmode を見ません。gmode 3 以上も含め、どのコピーモードでも加算します。黒は何も足さないので、コピー元が黒のドットでは、いつもコピー先がそのまま残ります。
^
計算例：100 + 100 は、ブレンド率 256 で 200、255 で 199 です。200 + 100 は 255 です。
^
ほかに実行されない（stat=1）条件は vk_gcopyB と同じです。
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
gcopy
redraw



%index
vk_algcopyB
半透明合成コピー
%group
vorlisk コピー命令
%prm
w, h, rate
w, h : コピーする範囲の幅と高さ（ドット単位）
rate : ブレンド率（1～256）
%inst
記憶したコピー元の w × h ドットの範囲を、描画先のカレントポジションに半透明合成します。コピー元の重みがブレンド率、コピー先の重みが 256 - ブレンド率です。
^p
  new = (s * rate + d * (256 - rate)) >> 8
^p
ブレンド率 1～255 で合成します。ブレンド率 256 以上では、呼び出し全体を vk_gcopyB に任せ、gmode に応じた通常のコピー（不透明または透明色付き）になります。256 未満のブレンド率で、コピー元がそのまま再現されることはありません（コピー元 255、コピー先 0 で、ブレンド率 255 なら 254）。
^
ブレンド率が 0 のときは実行されません（stat=1）。負のブレンド率では何も描かず、stat は 0 で、記憶したコピー元の座標もそのままです。
^
gmode 2 では黒のドットをコピーしません。gmode 0 では、黒のドットがコピー先を d * (256 - rate) >> 8 に暗くします。gmode 3 以上では何も描かず、stat は 0 です。ほかに実行されない（stat=1）条件は vk_gcopyB と同じです。
^
計算例：コピー元が 200、コピー先が 100 のとき、ブレンド率 128 で 150、64 で 125、192 で 175 になります。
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
		vk_algcopyB 64, 64, 64 + cnt * 64   // ブレンド率 64、128、192、256（256 は通常のコピー）
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_gcopyB
vk_bcgcopyB
gcopy
redraw



%index
vk_bcgcopyB
明るさを変えてコピー
%group
vorlisk コピー命令
%prm
w, h, amount
w, h   : コピーする範囲の幅と高さ（ドット単位）
amount : コピー元の各バイトに足す値（-255～255）
%inst
記憶したコピー元の w × h ドットの範囲を、各ドットの 3 つのバイトに amount を足して、描画先のカレントポジションにコピーします。結果は 0～255 に収めます。
^p
  new = s + amount（0～255 に収める）
^p
コピー先は読みません。amount が 0 なら、呼び出し全体を vk_gcopyB に任せます。255 より大きい amount は 255 として、-255 より小さい amount は -255 として扱います。
^
gmode 2 では黒のドットをコピーしません。gmode 0 では黒のドットも明るさが変わるので、amount が正ならスプライトの黒い部分が灰色 (amount, amount, amount) になり、負なら黒のままです。gmode 3 以上では何も描かず、stat は 0 です。実行されない（stat=1）条件は vk_gcopyB と同じです。
^
計算例：200 + 50 は 250、200 + 100 は 255、10 - 50 は 0 です。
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
		vk_bcgcopyB 64, 64, cnt * 64 - 128  // -128～128
	loop
	redraw 1
	stop
%href
vk_gcopyA
vk_algcopyB
vk_gcopyB
gcopy
redraw



%index
vk_hlgcopyB
乗算合成コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ（ドット単位）
%inst
記憶したコピー元の w × h ドットの範囲を、描画先のカレントポジションに、2 倍のゲインで乗算合成します。
^p
  new = min(255, (s * d) >> 7)
^p
コピー元のバイトが 128 ならコピー先はそのまま、それより暗ければ暗く、明るければ最大でほぼ 2 倍まで明るくなります。灰色（128）を基準に描いた画像は、ライトマップとして使えます。128 より暗い部分が影に、明るい部分がハイライトになります。
^
gmode 2 では黒のドットをコピーしません。gmode 0 では、黒がコピー先を黒にします。gmode 3 以上では何も描かず、stat は 0 です。実行されない（stat=1）条件は vk_gcopyB と同じです。
^
計算例：128 × 200 は 200、64 × 100 は 50、255 × 100 は 199、255 × 200 は 255 です。
%sample
	#include "vorlisk.as"
	buffer 1, 128, 128              // ライトマップ。灰色 128 では変化なし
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
gcopy
redraw



%index
vk_andgcopyB
AND 合成コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ（ドット単位）
%inst
記憶したコピー元の w × h ドットの範囲を、描画先のカレントポジションに、バイトごとの AND で合成します。
^p
  new = d and s
^p
白はコピー先をそのまま残し、黒はコピー先を黒にします。gmode 2 では黒のドットをコピーしません（コピー先がそのまま残ります）。gmode 3 以上では何も描かず、stat は 0 です。実行されない（stat=1）条件は vk_gcopyB と同じです。
^
白地に黒で描いたマスクを AND で重ね、黒地に描いたスプライトを OR で重ねる、という 2 回に分けた描き方は、昔からあるスプライトの定番の手法です。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // マスク。白地に黒い形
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
gcopy
redraw



%index
vk_orgcopyB
OR 合成コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ（ドット単位）
%inst
記憶したコピー元の w × h ドットの範囲を、描画先のカレントポジションに、バイトごとの OR で合成します。
^p
  new = d or s
^p
vk_orgcopyB は gmode を見ません。gmode 3 以上も含め、どのコピーモードでも描きます。黒は OR しても何も変えないので、コピー元が黒のドットでは、いつもコピー先が残ります。実行されない（stat=1）条件は vk_gcopyB と同じです。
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
gcopy
redraw



%index
vk_notgcopyB
反転コピー
%group
vorlisk コピー命令
%prm
w, h
w, h : コピーする範囲の幅と高さ（ドット単位）
%inst
記憶したコピー元の w × h ドットの範囲をビット反転して、描画先のカレントポジションに書きます。
^p
  new = 255 - s
^p
コピー先は読みません。gmode 2 では黒のドットをコピーしません（白にせず、コピー先をそのまま残します）。gmode 3 以上では何も描かず、stat は 0 です。実行されない（stat=1）条件は vk_gcopyB と同じです。
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 320, 480
	gsel 0 : vk_gcopyA 0, 0         // ウィンドウ自身をコピー元にする
	pos 320, 0 : gmode 0
	redraw 0
	vk_notgcopyB 320, 480           // 右半分に、左半分を反転した絵
	redraw 1
	stop
%href
vk_andgcopyB
vk_orgcopyB
vk_gcopyA
gcopy
redraw



%index
vk_pset
点を描く
%group
vorlisk 描画命令
%prm
x, y
x, y : 点の座標
%inst
描画先の (x, y) のドットを、現在の描画色（color で設定した色）にします。ドットは上書きされ、合成はしません。カレントポジションは動きません。画面の外の点と、パレットモードの画面への点は描きません。stat は 0 です。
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
カレントポジションを中心に円を描く
%group
vorlisk 描画命令
%prm
r, mode
r    : 半径（ドット単位、1 以上）
mode : 0 で描く。それ以外の値では何も描かない
%inst
描画先のカレントポジションを中心に、半径 r の円周を現在の描画色で描きます。円周の各点は vorlisk のサイン・コサインのテーブルから求め、1 ドットずつ描きます。画面の外の点は飛ばし、隣の行へ回り込むことはありません。パレットモードの画面には描きません。半径が 0 以下なら何も描きません。stat は 0 です。
^
点の数は半径に応じて 2 のべき乗で増え、半径 1 で 12 点、半径 721～1440 で 11521 点です。それより大きい円も 11521 点のままなので、とても大きな円では隙間ができます。画面より大きな円でもかまいません。外にはみ出した点は飛ばします。
^
点の位置は切り捨てで求めるので、円は右や下よりも、左や上に 1 ドット広がります。半径 10 の 45 度の点は、片側で +7、反対側で -8 になります。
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
vk_circleBB と vk_circleGDIB が楕円を描く枠の、1 つ目の角として (x, y) を記憶します。この角はどの画面にも属さず、次に vk_circleBA を実行するまで保たれます。最初に vk_circleBA を実行するまでは (0, 0) です。stat は 0 です。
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
vk_circleBA で記憶した角と (x, y) を対角とする枠に内接する楕円の周を、vk_circleA と同じ方法で、現在の描画色で描きます。stat は 0 です。
^
中心は 2 つの角の和の半分、各半径は差の半分の絶対値で、どちらも切り捨てで求めます。そのため、幅や高さが奇数の枠では、角を指定する順番で輪郭が 1 ドットずれます。x を 0 から 5 の順に指定した枠では半径 2、同じ枠を 5 から 0 の順に指定すると半径 3 です。両方の半径が 0 なら何も描きません。画面の外の点は飛ばし、パレットモードの画面には描きません。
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
vk_circleBA で記憶した角と (x, y) を対角とする枠に、Windows の GDI で楕円を描きます。描き方は GDI の Ellipse と同じで、枠の右端と下端は含みません。輪郭は、現在の描画色の 1 ドットの実線です。stat は 0 です。
^
内側は、その画面のデバイスコンテキストが選択しているブラシで塗られます。vk_circleGDIB はブラシを選択しません。作ったばかりの画面では標準の白いブラシですが、スクリプトがそれまでに描いた内容によって変わっていることがあります。
^
クリップは GDI が行い、パレットモードの画面にも描きます。角の座標はそのまま GDI に渡します。
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 160, 120
	vk_circleGDIB 480, 360          // 黄色の輪郭。内側はそのときのブラシで塗られる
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
angle : 角度（1/32 度単位。2880 = 90 度、11520 = 360 度）
%inst
angle のサインを、小数部 15 ビットの固定小数点で変数 v に代入します。32768 が 1.0 にあたり、値は -32768～32768 です。stat は 0 です。
^
値は 1 周 11520 項目のテーブルから取ります。テーブルは DLL を読み込んだときに作られ、どの Windows でも同じ値になります。0～11520 の範囲外の角度は、11520 で割った余りとして扱います（-1 は 11519、11521 は 1）。
^
テーブルには、サインの 65536 倍を 0 の方向へ切り捨てた値が入っていて、それを切り捨てで半分にするので、ちょうど割り切れるはずの値が 1 小さくなることがあります。960（30 度）の vk_sin は 16383、6720（210 度）は -16384 です。
^
(x, y) から角度 angle の方向に距離 r だけ離れた点は、vk_cos の値を c、vk_sin の値を s として、x + ((c * r) >> 15), y + ((s * r) >> 15) です。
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
angle : 角度（1/32 度単位。2880 = 90 度、11520 = 360 度）
%inst
angle のコサインを、小数部 15 ビットの固定小数点で変数 v に代入します。32768 が 1.0 にあたります。stat は 0 です。0～11520 の範囲外の角度は、11520 で割った余りとして扱います。テーブルと丸めについては vk_sin を参照してください。1920（60 度）の vk_cos は 16384、3840（120 度）は -16384 です。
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
vk_chkcollB が判定の基準にする矩形 (x1, y1)-(x2, y2) を記憶します。この矩形はどの画面にも属さず、次に vk_chkcollA を実行するまで保たれます。最初に vk_chkcollA を実行するまでは、1 点 (0, 0) です。stat は 0 です。
^
矩形は両方の角を含みます。(0, 0)-(10, 10) は 11 × 11 点です。左上の角を先に指定してください。vorlisk が角を並べ替えることはありません。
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
基準の矩形との当たり判定
%group
vorlisk 計算命令
%prm
x1, y1, x2, y2
x1, y1 : 左上の角
x2, y2 : 右下の角
%inst
矩形 (x1, y1)-(x2, y2) を vk_chkcollA で記憶した矩形と比べ、結果をシステム変数 stat に代入します。
^p
  stat=3 : 基準の矩形の内側にある（辺の上も含む。同じ矩形も 3）
  stat=1 : 接しているか重なっているが、内側ではない
  stat=0 : 離れている（x か y の方向に 1 以上の隙間がある）
^p
辺が接しているだけでも、重なりとみなします。内側かどうかの判定は片方向で、基準の矩形を含む大きな矩形は、3 ではなく 1 になります。座標は符号付き整数として、全範囲で比べます。
^
上の結果は、どちらの矩形も左上の角を先に指定した場合のものです。角を逆に指定すると、結果は vorlisk の決まった比較の順番で決まり、角のあいだの領域とは合わないことがあります。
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
		if r = 1 : color 255, 255, 0    // 接している、または重なっている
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
(x1, y1) と (x2, y2) の距離を 256 倍して切り捨てた値を、システム変数 stat に代入します。
^p
  stat = floor(256 * sqrt((x2 - x1)^2 + (y2 - y1)^2))
^p
どんな 2 点でも結果は正確です。差、その 2 乗、平方根を、オーバーフローも丸め誤差もなしに計算します。結果は 2147483647 で頭打ちになり、距離がおよそ 8388608 でそこに達します。点の順番は結果に影響しません。
^
ドット単位の距離は stat >> 8 です。(0, 0) から (3, 4) までは 1280、つまり 5.0 です。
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
開始値からの経過ミリ秒を stat に代入
%group
vorlisk 計算命令
%prm
start
start : 前に vk_tickcountB v, 0 で得たタイマー値
%inst
start からの経過時間をミリ秒で、システム変数 stat に代入します。Windows のマルチメディアタイマー（timeGetTime）のタイマー値から start を引いた値で、32 ビットで折り返すので、49.7 日ごとのタイマーの折り返しをまたいでも正しい値になります。
^
start は過去の値だけにしてください。vorlisk は start から現在のタイマー値を引いた値を返し、HSP は正の戻り値をエラー（ビット 16 か 17 が立っていれば待ちの指示）として扱います。未来の start や、Windows の起動から 24.8 日を過ぎたあとの start 0（タイマー値そのものが 2147483647 を超える）では、スクリプトが止まります。そうなりうる場面では、値を変数に代入する vk_tickcountB を使ってください。
%sample
	#include "vorlisk.as"
	t0 = 0
	vk_tickcountB t0, 0             // 現在のタイマー値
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
start : 開始値。0 ならタイマー値そのもの
%inst
Windows のマルチメディアタイマー（timeGetTime）のタイマー値から start を引いた値を、32 ビットで折り返すミリ秒として変数 v に代入します。stat は 0 です。
^
start 0 では、タイマー値そのものを代入します。この値は起動から 24.8 日を過ぎると負になりますが、タイマー値どうしの差は、24.8 日までの間隔なら、その境目も 49.7 日ごとのタイマーの折り返しもまたいで正しく求まります。未来の start では負の値になるだけで、エラーにはなりません。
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
デスクトップを画面に取り込む
%group
vorlisk デスクトップ命令
%prm
x, y
x, y : デスクトップ上の矩形の左上の座標（ドット単位）
%inst
Windows のデスクトップの (x, y) を左上とする矩形を、GDI（ディスプレイのデバイスコンテキストからの BitBlt）で描画先の左上に取り込みます。stat は 0 です。
^
取り込む大きさは、画面の大きさ（buffer や screen で初期化したサイズ）ではなく、クライアント領域のサイズ（width で設定する大きさ）です。ウィンドウでは表示されている部分の大きさです。buffer で作った仮想画面では、先に width 命令で設定してください。デスクトップの外にあたる部分には、Windows が返すものが入ります。画面のパレットモードは見ません。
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
画面をデスクトップに描く
%group
vorlisk デスクトップ命令
%prm
x, y
x, y : デスクトップ上の矩形の左上の座標（ドット単位）
%inst
描画先の左上の矩形を、GDI で Windows のデスクトップの (x, y) に描きます。vorlisk はウィンドウを作らずにデスクトップへ直接描くので、ほかのウィンドウが再描画すると、そのウィンドウが上に描かれ、描いた絵は消えます。stat は 0 です。
^
描く大きさは vk_getdisp と同じく、クライアント領域のサイズです（仮想画面では width で設定します）。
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
