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
vorlisk開発チーム
%note
vorlisk.asをインクルードすること。
%type
拡張命令
%port
Win



%index
vorlisk
vorliskの概要とインストール
%group
vorlisk概要
%prm
%inst
vorliskは、HSPの画面を直接読み書きして、画像のコピーや合成、図形の描画などを行うプラグインDLLです。次の24個の命令があります。
^p
・画面コピー：vk_gcopyAと、gcopyB系の9つの命令（名前がgcopyBで終わる命令）
・描画：vk_pset、vk_circleA、vk_circleBA、vk_circleBB、vk_circleGDIB
・三角関数：vk_sin、vk_cos
・当たり判定と距離：vk_chkcollA、vk_chkcollB、vk_chklen
・タイマー：vk_tickcountA、vk_tickcountB
・デスクトップ：vk_getdisp、vk_dispdraw
^p
スプライトを1つ描く手順：
^p
  1. gselで、スプライトの画像がある画面を選ぶ
  2. vk_gcopyAで、コピー元の左上を指定する
  3. gselで、コピー先の画面に戻る
  4. posで描く位置を、gmodeでコピーモード（0は不透明、2は黒を
     透明色にする）を指定する
  5. vk_gcopyBなどのgcopyB系の命令で、大きさを指定してコピーする
^p
スプライトを描くたびに、1～5をくり返してください（4のgmodeは、変えないなら一度でかまいません）。
^
インストール：vorlisk.asとDLLをスクリプトと同じフォルダに置き、スクリプトの先頭に #include "vorlisk.as" と書きます。DLLは、32ビット版ランタイム（hsp3.exe、hsp3utf.exe）ではvorlisk.dll、64ビット版ランタイム（hsp3_64.exe）ではvorlisk_64.dllです。
実行する前に、スクリプトを保存してください（このヘルプのサンプルも同じです）。
ヘルプファイルは、vorlisk.hsとvorlisk_ja.hsのどちらか一方だけをhsphelpフォルダに置いてください。
^
hsp3_64.exeで動かすスクリプトは、次のように始めます。
^p
	#include "hsp3_64.as"   // 公式のHSPで、hsp3_64.exeで実行するためのヘッダ
	#define VORLISK_64
	#include "vorlisk.as"
^p
VORLISK_64は、hsp3_64.exeで実行するときだけ定義してください。32ビット版ランタイムで定義すると、最初のvorliskの命令でエラー38になります。くわしくはREADME_ja.mdの「5. 64ビット版ランタイムで動かす」を参照してください。
^
システム変数statには、次の値が代入されます。
^p
  gcopyB系の命令 : コピーが実行されなかったときは1、それ以外は0
  vk_chkcollB    : 判定の結果（3、1、0）
  vk_chklen      : 距離の256倍
  vk_tickcountA  : 経過ミリ秒
  ほかの命令     : 0
^p
vorliskは画面のメモリに直接描きます。描くあいだは redraw 0 にしておき、描き終わったら redraw 1 で表示してください。
^
共通事項、毎フレーム描き直すループ、計算式、範囲外の値の扱い、困ったときの対処は、配布アーカイブを展開したフォルダのREADME_ja.mdを参照してください。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒地に円
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0                          // ウィンドウ。ここにコピーする
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0         // コピー元は画面1の (0, 0)
	gsel 0 : pos 100, 80 : gmode 2  // コピー先の位置。黒は透明色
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
コピー元の画面と座標を設定
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピー元の左上X座標
p2(0) : コピー元の左上Y座標
%inst
現在の描画先の画面をコピー元にして、コピーする範囲の左上の座標を(p1, p2)に設定します。次に実行するgcopyB系の命令は、そこからコピーします。
実行後、システム変数statに0が代入されます。
^
gcopyB系の命令はここで設定した座標を書き換えるので、コピーの前には毎回vk_gcopyAを実行してください。
コピー元の画面を作り直したとき（同じIDにbuffer、screen、bgscr、celloadを実行したときや、picloadで画面を初期化したとき）も、vk_gcopyAを実行し直してください。そのままコピーすると、HSPが異常終了することがあります。
くわしくはREADME_ja.mdの「つまずきやすい点」を参照してください。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	repeat 4
		gsel 1 : vk_gcopyA 0, 0     // コピーのたびに実行する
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
設定したコピー元から画面コピー
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
%inst
vk_gcopyAで設定したコピー元の画面から、p1×p2ドットの範囲を、現在の描画先のカレントポジションにコピーします。コピーのたびに、先にvk_gcopyAを実行してください。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます。
^
コピーのしかたは、描画先のgmodeで決まります。透明色は黒だけで、gmodeで指定する大きさとブレンド率は使いません。
^p
  gmode 0、1   : すべてのドットをコピーする
  gmode 2      : コピー元の黒(0, 0, 0)のドットはコピーしない
  gmode 3 以上 : 何も描かない（statは0）
^p
gcopyB系の命令でstatが1になるおもな場合は次のとおりです（命令によって当てはまらない項目もあります）。
^p
  ・vk_gcopyAをまだ実行していない
  ・一方の画面がパレットモードで、もう一方がフルカラー
  ・描画先のカレントポジションのXが画面の幅より大きいか、
    Yが高さより大きい
  ・コピー元の画面自身のカレントポジションが、同じように幅や高さより大きい
    （mesやprintのあとなど。vk_scgcopyBでは、かわりに
    vk_gcopyAで設定した座標を調べる）
  ・ブレンド率が、vk_adgcopyBでは1未満、vk_algcopyBでは0
^p
コピー元とコピー先は同じ画面でもかまいません。ただし、範囲が重なるように下へ、または同じ行のまま右へずらすと、書いたばかりのドットを読むので、正しくコピーされません。
statが0でも何も描かれないときなど、くわしくはREADME_ja.mdの「何も描かれないとき」を参照してください。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒地に円
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // 不透明。黒い部分も描かれる
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 200, 100 : gmode 2
	vk_gcopyB 64, 64                // 黒は透明色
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
スクリーン合成でコピー
%group
vorlisk画面コピー命令
%prm
p1,p2,p3
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
p3(0) : ブレンド率（0～256。範囲外は0か256）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションにスクリーン合成でコピーします。スクリーン合成は、コピー先を明るくするだけです。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  s2       = (s * p3) >> 8
  新しい値 = (65536 - (256 - s2) * (256 - d)) >> 8
^p
sはコピー元、dはコピー先の値で、R、G、Bのそれぞれを計算します（「>> 8」は256で割って小数点以下を切り捨てる計算です）。p3が256でそのままのスクリーン合成になり、0か1（省略したときも）では何も変わりません。コピー元200、コピー先100なら、ブレンド率256で221です。
黒はコピー先を変えないので、gmode 2 でも gmode 0 と同じ結果になります。gmode 3 以上では何も描きません（statは0）。
vk_scgcopyBは、コピー元の画面のカレントポジションのかわりに、vk_gcopyAで設定した座標を調べます。
くわしくはREADME_ja.mdの「コピー命令と計算式」を参照してください。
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
		vk_scgcopyB 64, 64, 64 + cnt * 64   // ブレンド率64、128、192、256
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
加算合成でコピー
%group
vorlisk画面コピー命令
%prm
p1,p2,p3
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
p3(0) : ブレンド率（1～256。256より大きいと256。0以下では実行されない）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲の色にp3/256を掛け、描画先のカレントポジションの色に加算します。255を超えた値は255になります。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = min(255, d + ((s * p3) >> 8))
^p
sはコピー元、dはコピー先の値です。コピー元100、コピー先100なら、ブレンド率256で200、255で199です。p3が0以下のとき（省略したときも）は、コピーは実行されません（statは1）。
vk_adgcopyBはgmodeを参照しないので、gmode 3 以上でも加算します。黒は何も足しません。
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
		vk_adgcopyB 64, 64, 96      // 重なったところほど明るくなる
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
半透明合成でコピー
%group
vorlisk画面コピー命令
%prm
p1,p2,p3
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
p3(0) : ブレンド率（1～255。256以上は通常のコピー。0では実行されず、負では何も描かない）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションに半透明で合成します。コピー元の割合がp3/256、コピー先の割合が(256 - p3)/256です。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = (s * p3 + d * (256 - p3)) >> 8
^p
sはコピー元、dはコピー先の値です。コピー元200、コピー先100なら、ブレンド率128で150です。
p3が256以上ならvk_gcopyBと同じコピーになります。p3が0のとき（省略したときも）はコピーが実行されず、statは1です。負のときは何も描かず、statは0です。
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では、黒の部分でコピー先が暗くなります。gmode 3 以上では何も描きません（statは0）。
gcopyからの置き換えは、README_ja.mdの「HSPのgcopyからの置き換え」を参照してください。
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
		vk_algcopyB 64, 64, 64 + cnt * 64   // ブレンド率64、128、192、256（256は通常のコピー）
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
vorlisk画面コピー命令
%prm
p1,p2,p3
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
p3(0) : 明るさ（R、G、Bに足す値。-255～255。範囲外は-255か255）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、R、G、Bのそれぞれにp3を足して、描画先のカレントポジションにコピーします。p3が正なら明るく、負なら暗くなります。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = s + p3（0より小さければ0、255より大きければ255）
^p
コピー先の画像は読みません。p3が0のとき（省略したときも）は、vk_gcopyBと同じコピーになります。コピー元200、p3が100なら255です。
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では黒のドットにもp3を足します（p3が正なら灰色になります）。gmode 3 以上では何も描きません（statは0）。
画面をその場でフェードする方法は、README_ja.mdの「8. 画面全体をフェードする、スクロールする」を参照してください。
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
2倍乗算でコピー
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションに、2倍乗算で合成します。コピー元が128の部分ではコピー先がそのまま残り、それより暗い部分は暗く、明るい部分はおおむね明るく（最大でほぼ2倍）なります。128に近い値や、ごく暗いコピー先では、切り捨てのためほとんど変わりません。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = min(255, (s * d) >> 7)
^p
sはコピー元、dはコピー先の値で、「>> 7」は128で割って小数点以下を切り捨てる計算です。コピー元255、コピー先100で199です。128の灰色を基準に描いた画像は、ライトマップとして使えます。
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では、黒はコピー先を黒にします。gmode 3 以上では何も描きません（statは0）。
%sample
	#include "vorlisk.as"
	buffer 1, 128, 128              // ライトマップ。灰色128の部分は変わらない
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
AND合成でコピー
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションにAND合成でコピーします（新しい値 = d and s）。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^
コピー元が白の部分ではコピー先がそのまま残り、黒の部分ではコピー先が黒になります（gmode 2 では、黒のドットはコピーしません）。gmode 3 以上では何も描きません（statは0）。
白地に黒で描いたマスクを gmode 0 のvk_andgcopyBで重ねて黒い穴を開け、黒地に描いたスプライトをvk_orgcopyBで同じ位置に重ねると、穴が埋まります。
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
OR合成でコピー
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションにOR合成でコピーします（新しい値 = d or s）。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^
vk_orgcopyBはgmodeを参照しないので、gmode 3 以上でも描きます。黒は何も変えません。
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
色を反転してコピー
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピーする大きさX（ドット単位）
p2(0) : コピーする大きさY（ドット単位）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、色を反転して描画先のカレントポジションに描きます（新しい値 = 255 - s）。コピー先の画像は読みません。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^
gmode 2 では、コピー元の黒のドットはコピーしません（白にはならず、コピー先がそのまま残ります）。gmode 3 以上では何も描きません（statは0）。
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 319, 479
	gsel 0 : vk_gcopyA 0, 0         // ウィンドウ自身をコピー元にする
	pos 320, 0 : gmode 0
	redraw 0
	vk_notgcopyB 320, 480           // 右半分に、左半分の色を反転して描く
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
vorlisk描画命令
%prm
p1,p2
p1(0) : 点のX座標
p2(0) : 点のY座標
%inst
描画先の(p1, p2)の点を、現在の描画色で描きます。
psetと違い、カレントポジションは使いません。p1、p2を省略すると(0, 0)に描きます。画面の外の点と、パレットモードの画面には何も描きません。
実行後、システム変数statに0が代入されます。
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
vorlisk描画命令
%prm
p1,p2
p1(0) : 半径（ドット単位。0以下では何も描かない）
p2(0) : モード（省略するか0を指定。0以外では何も描かない）
%inst
カレントポジションを中心に、半径p1の円の輪郭を、現在の描画色の1ドットの点を並べて描きます。内側は塗りません。
p2は省略してください。circleのp5のような塗りつぶしの指定ではなく、0以外の値では何も描きません。
実行後、システム変数statに0が代入されます。
^
画面の外の点は描きません。円の形は少し左上に寄り、半径11以下では右端が1ドット欠けます。くわしくはREADME_ja.mdの「円と楕円」を参照してください。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	redraw 0
	pos 320, 240
	repeat 20
		color 255, cnt * 12, 0
		vk_circleA 10 + cnt * 10
	loop
	redraw 1
	stop
%href
vk_circleBB
vk_circleGDIB
pos



%index
vk_circleBA
楕円の枠の1つ目の角を設定
%group
vorlisk描画命令
%prm
p1,p2
p1(0) : 枠の1つ目の角のX座標
p2(0) : 枠の1つ目の角のY座標
%inst
vk_circleBBとvk_circleGDIBが楕円を描く枠の、1つ目の角の座標を(p1, p2)に設定します。ここには左上の角を指定してください。
この座標は画面ごとではなく1つだけ記憶され、次にvk_circleBAを実行するまで変わりません。一度も実行していないときは(0, 0)です。
実行後、システム変数statに0が代入されます。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	color 0, 255, 128
	redraw 0
	vk_circleBA 100, 100
	vk_circleBB 540, 380
	redraw 1
	stop
%href
vk_circleBB
vk_circleGDIB



%index
vk_circleBB
枠に合わせて楕円を描く
%group
vorlisk描画命令
%prm
p1,p2,p3
p1(0) : 枠の2つ目の角のX座標
p2(0) : 枠の2つ目の角のY座標
p3(0) : モード（省略するか0を指定。0以外では何も描かない）
%inst
vk_circleBAで設定した角と(p1, p2)を対角とする枠に合わせて、楕円の輪郭を描きます。vk_circleAと同じく、現在の描画色の1ドットの点を並べて描きます。
p3は省略してください。0以外では何も描きません。
実行後、システム変数statに0が代入されます。
^
左上の角を先に（vk_circleBAで）指定してください。逆の順で指定すると、楕円が枠からはみ出すことがあります。
同じ枠でも、vk_circleGDIBやHSPのcircleの楕円とは1～2ドット違うことがあります。くわしくはREADME_ja.mdの「円と楕円」を参照してください。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	redraw 0
	repeat 10, 1                    // cnt = 1..10
		color 255 - cnt * 20, 128, cnt * 25
		vk_circleBA 320 - cnt * 30, 240 - cnt * 10
		vk_circleBB 320 + cnt * 30, 240 + cnt * 10
	loop
	redraw 1
	stop
%href
vk_circleBA
vk_circleA
vk_circleGDIB



%index
vk_circleGDIB
GDIで楕円を描く
%group
vorlisk描画命令
%prm
p1,p2
p1(0) : 枠の2つ目の角のX座標
p2(0) : 枠の2つ目の角のY座標
%inst
vk_circleBAで設定した角と(p1, p2)を対角とする枠に、HSPのcircleと同じく、WindowsのGDIで楕円を描きます。枠の右端の列と下端の行は含まれません。輪郭は現在の描画色の1ドットの線です。
実行後、システム変数statに0が代入されます。
^
内側は、描画色ではなく、画面に設定されているブラシで塗られます。作ったばかりの画面では白で、circleをp5=0（輪郭だけ）で実行したあとは塗られません（Wineで確かめた動作です）。好きな色で塗りつぶした楕円は、circleで描いてください（README_ja.mdの「円と楕円」を参照）。
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 40, 120
	vk_circleGDIB 300, 360          // 輪郭は黄色、内側は白（Wineでの動作）
	circle 0, 0, 0, 0, 0            // これ以後は塗られない
	vk_circleBA 340, 120
	vk_circleGDIB 600, 360          // 黄色の輪郭だけ（内側は青のまま）
	redraw 1
	stop
%href
vk_circleBA
vk_circleBB
circle



%index
vk_sin
サインの値を取得
%group
vorlisk三角関数命令
%prm
p1,p2
p1=変数 : サインの値を代入する整数型の変数
p2(0)   : 角度（1/32度単位。2880 = 90度。どんな値でもよい）
%inst
角度p2のサインを32768倍した整数（-32768～32768）を、p1の変数に代入します。
角度の単位は1/32度で、90度が2880、360度が11520です。どんな角度も、11520の倍数を足し引きして0～11519に直して使います（-1は11519）。
実行後、システム変数statに0が代入されます。
^
p1の変数は、先に整数型にしておいてください（サンプルの s = 0）。
点(x, y)から角度p2の方向に距離rだけ離れた点は、vk_cosの値をc、vk_sinの値をsとして、(x + ((c * r) >> 15), y - ((s * r) >> 15)) です。この式では、角度が増えると反時計回りに進みます。
値が1小さくなることがあります（960（30度）の値は16383）。くわしくはREADME_ja.mdの「サイン・コサインの値の求め方」を参照してください。
%sample
	#include "vorlisk.as"
	s = 0 : c = 0
	color 0, 0, 0 : boxf
	color 0, 255, 0
	redraw 0
	repeat 640
		vk_sin s, cnt * 36           // ウィンドウの幅で2周期
		vk_pset cnt, 240 - ((s * 200) >> 15)
	loop
	redraw 1
	stop
%href
vk_cos
vk_circleA



%index
vk_cos
コサインの値を取得
%group
vorlisk三角関数命令
%prm
p1,p2
p1=変数 : コサインの値を代入する整数型の変数
p2(0)   : 角度（1/32度単位。2880 = 90度。どんな値でもよい）
%inst
角度p2のコサインを32768倍した整数（-32768～32768）を、p1の変数に代入します。
角度の扱いとp1の変数の扱いは、vk_sinと同じです。1920（60度）の値は16384です。
実行後、システム変数statに0が代入されます。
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
当たり判定の基準の矩形を設定
%group
vorlisk当たり判定・距離命令
%prm
p1,p2,p3,p4
p1(0) : 矩形の左上X座標
p2(0) : 矩形の左上Y座標
p3(0) : 矩形の右下X座標
p4(0) : 矩形の右下Y座標
%inst
vk_chkcollBで判定するときの基準の矩形を、左上(p1, p2)、右下(p3, p4)に設定します。矩形は両端の座標を含みます（(0, 0)-(10, 10)は11×11の範囲）。
この矩形は1つだけ記憶され、次にvk_chkcollAを実行するまで変わりません。一度も実行していないときは、点(0, 0)だけの矩形です。
実行後、システム変数statに0が代入されます。
^
左上の角を先に指定してください。vorliskは角を並べ替えません。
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
vorlisk当たり判定・距離命令
%prm
p1,p2,p3,p4
p1(0) : 矩形の左上X座標
p2(0) : 矩形の左上Y座標
p3(0) : 矩形の右下X座標
p4(0) : 矩形の右下Y座標
%inst
左上(p1, p2)、右下(p3, p4)の矩形を、vk_chkcollAで設定した基準の矩形と比べます。
実行後、システム変数statに判定の結果が代入されます。
^p
  stat=3 : 基準の矩形の内側にある（辺の上も含む）
  stat=1 : 共通の点が1つでもあるが、内側ではない
  stat=0 : 共通の点がない
^p
矩形は両端の座標を含みます。基準の矩形が(0, 0)-(10, 10)のとき、X=10の列を共有する(10, 0)-(20, 10)は1、すき間なく隣り合う(11, 0)-(20, 10)は0です。基準の矩形をすっぽり含む大きな矩形は1です。
左上の角を先に指定してください。逆の順に指定すると、重なっているのに0になることがあります。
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
		if r = 1 : color 255, 255, 0    // 重なっている
		if r = 3 : color 0, 255, 0      // 内側にある
		boxf x, 220, x + 60, 260
		redraw 1
		await 16
	loop
%href
vk_chkcollA
vk_chklen



%index
vk_chklen
2点間の距離を求める
%group
vorlisk当たり判定・距離命令
%prm
p1,p2,p3,p4
p1(0) : 1つ目の点のX座標
p2(0) : 1つ目の点のY座標
p3(0) : 2つ目の点のX座標
p4(0) : 2つ目の点のY座標
%inst
点(p1, p2)と点(p3, p4)の距離を求めます。
実行後、システム変数statに、距離の256倍の小数点以下を切り捨てた値が代入されます。ドット単位の距離は stat >> 8 です。(0, 0)と(3, 4)ならstatは1280で、距離は5です。
^
結果は上限の2147483647まで正確です。距離が8388608以上なら、いつも2147483647になります。
%sample
	#include "vorlisk.as"
	vk_chklen 0, 0, 3, 4
	mes "距離 * 256 = " + stat          // 1280
	vk_chklen 0, 0, 1, 1
	mes "2の平方根 * 256 = " + stat      // 362
	stop
%href
vk_chkcollB



%index
vk_tickcountA
経過時間をstatに取得（ミリ秒単位）
%group
vorliskタイマー命令
%prm
p1
p1(0) : 開始のタイマー値（前に vk_tickcountB v, 0 で得た値。省略しない）
%inst
タイマー値p1から今までの経過時間を、ミリ秒単位で求めます。
実行後、システム変数statに経過時間（ミリ秒）が代入されます。
^
p1には、前に vk_tickcountB v, 0 で取得したタイマー値を指定してください。現在より後の値や、約24.9日～49.7日前の値（一巡の後半での0も含む）では経過時間が負になり、スクリプトがエラー38で止まるか、最大11分ほど止まったままになります。
くわしくはREADME_ja.mdの「つまずきやすい点」と、「範囲外の値と境界の扱い」の「タイマー」を参照してください。
%sample
	#include "vorlisk.as"
	t0 = 0
	vk_tickcountB t0, 0             // 現在のタイマー値
	wait 50                         // 50 × 10ミリ秒 = およそ0.5秒待つ
	vk_tickcountA t0
	mes "経過: " + stat + " ms"
	stop
%href
vk_tickcountB



%index
vk_tickcountB
経過時間（ミリ秒）を変数に取得
%group
vorliskタイマー命令
%prm
p1,p2
p1=変数 : 経過時間を代入する整数型の変数
p2(0)   : 開始のタイマー値（0なら現在のタイマー値を得る）
%inst
現在のタイマー値からp2を引いた値（ミリ秒）を、p1の変数に代入します。p2を0にする（省略する）と、現在のタイマー値そのものが代入されます。この値をあとでp2に指定すると、そこからの経過時間が得られます。
実行後、システム変数statに0が代入されます。
^
代入される値は負になることがあります。p2が現在より後の値でも、負の値になるだけで、エラーにはなりません。
p1の変数は、vk_sinと同じく先に整数型にしておいてください。
ループの時間を測るときは、awaitを外したループを、合わせて数百ミリ秒以上かかる回数だけ実行し、その前後でvk_tickcountBを実行します（README_ja.mdの「7. 毎フレーム描き直す」を参照）。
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
デスクトップの画像を取り込む
%group
vorliskデスクトップ命令
%prm
p1,p2
p1(0) : デスクトップ上のX座標
p2(0) : デスクトップ上のY座標
%inst
デスクトップの(p1, p2)を左上とする矩形の画像を、GDIで、描画先の左上(0, 0)に取り込みます。
実行後、システム変数statに0が代入されます。
^
取り込む大きさは、描画先のクライアント領域のサイズです（ウィンドウでは表示されている内側の大きさ、仮想画面では画面の大きさか、widthで設定したそれより小さい大きさ）。picloadで初期化した仮想画面の扱いなど、くわしくはREADME_ja.mdの「範囲外の値と境界の扱い」の「デスクトップ」を参照してください。
%sample
	#include "vorlisk.as"
	buffer 1, 320, 240              // 320×240ドットを取り込む
	vk_getdisp 0, 0                 // デスクトップの左上
	gsel 0
	pos 0, 0 : gcopy 1, 0, 0, 320, 240
	stop
%href
vk_dispdraw
width



%index
vk_dispdraw
画面の画像をデスクトップに描く
%group
vorliskデスクトップ命令
%prm
p1,p2
p1(0) : デスクトップ上のX座標
p2(0) : デスクトップ上のY座標
%inst
描画先の左上(0, 0)から、クライアント領域のサイズ分の画像を、GDIでデスクトップの(p1, p2)に描きます。大きさはvk_getdispと同じです。
実行後、システム変数statに0が代入されます。
^
vorliskはウィンドウを作らずにデスクトップへ直接描くので、ほかのウィンドウが再描画されると、その部分は上書きされて消えます。
%sample
	#include "vorlisk.as"
	buffer 1, 200, 100
	color 255, 0, 0 : boxf
	color 255, 255, 255 : pos 10, 40 : mes "デスクトップに描画"
	vk_dispdraw 100, 100
	stop
%href
vk_getdisp
width
