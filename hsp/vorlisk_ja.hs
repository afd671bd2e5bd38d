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
vorliskの概要（インストールと64ビット版ランタイム）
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
gcopyB系の命令は、通常のコピー、スクリーン合成、加算合成、半透明合成、明るさ、2倍乗算（乗算の結果を2倍にする合成）、AND、OR、反転の9つです。gmode 2 では黒を透明色にします。
^
スプライトを1つ描く手順：
^p
  1. gselで、スプライトの画像がある画面を選ぶ
  2. vk_gcopyAで、コピー元の左上を指定する
  3. gselで、コピー先の画面に戻る
  4. posで描く位置を、gmodeでコピーモード（0は不透明、2は黒を
     透明色にする）を指定する
  5. vk_gcopyBなどのgcopyB系の命令で、大きさを指定してコピーする
^p
スプライトを描くたびに、この順番をくり返してください（下のサンプルを参照）。
^
インストール：
vorlisk.asとDLLを、スクリプトと同じフォルダに置きます。DLLは、32ビット版ランタイムではvorlisk.dll、64ビット版ランタイムではvorlisk_64.dllです（両方を置いてもかまいません）。どのスクリプトからも使えるようにするなら、vorlisk.asをHSPのcommonフォルダに、vorlisk.dllをhsp3.exeと同じフォルダに（vorlisk_64.dllはhsp3_64.exeと同じフォルダに）置いてください。
スクリプトの先頭には #include "vorlisk.as" と書き、実行する前に、スクリプトをvorlisk.asのあるフォルダに保存してください。まだ保存していないスクリプトは、vorlisk.asやDLLを見つけられないことがあります。このヘルプのサンプルを試すときも、先に保存してください。
スクリプトから作った実行ファイルには、同じフォルダにDLLが必要です。DLLは実行ファイルにパックできないので、実行ファイルと一緒に配布してください。そのときは、MITライセンスの条件として、LICENSE（著作権表示とライセンスの全文）も一緒に入れてください。
ヘルプを使うには、vorlisk.hs（英語）とvorlisk_ja.hs（日本語）のどちらか一方だけをHSPのhsphelpフォルダに置きます。両方を置くと、すべての命令が2回ずつ表示されます。
^
64ビット版ランタイム：
64ビット版ランタイム（hsp3_64.exe）はvorlisk.dllを読み込めないので、vorlisk_64.dllを使います。vorlisk_64.dllは、スクリプトと同じフォルダ（またはhsp3_64.exeと同じフォルダ）に置いてください。vorlisk.asは、それより前で__hsp64__かVORLISK_64が定義されていればvorlisk_64.dllを、どちらもなければvorlisk.dllを使います。次の2つの場合があります。
^p
  hsp3_64.asを使う場合（公式のHSPで、スクリプトを64ビット版
  ランタイムで実行し、__hsp64__を定義するためのヘッダ）：先に書く
	#include "hsp3_64.as"
	#include "vorlisk.as"
  hsp3_64.asを使わない場合（コンパイルした.axを自分で
  hsp3_64.exeに渡すときなど）：先にVORLISK_64を定義する
	#define VORLISK_64
	#include "vorlisk.as"
^p
hsp3_64.asをvorlisk.asより後に書くと、vorlisk.dllが使われたままになり、最初のvorliskの命令でエラー38「外部DLLの呼び出しに失敗しました」になります。hsp3_64.asを先に書いてもエラー38になるときは、hsp3_64.asの行はそのままにして、その下に #define VORLISK_64 を書き加えてください。VORLISK_64は、64ビット版ランタイムで実行するときだけ定義してください。32ビット版ランタイム（hsp3.exe）で定義すると、エラー38になります。
テストで確かめたのは、__hsp64__を定義するだけの代用のhsp3_64.asを先にインクルードした場合と、VORLISK_64だけを定義した場合（どちらも.axをhsp3_64.exeで実行）です。公式のhsp3_64.asでは試していません。vorlisk.asより前で__hsp64__が定義されているかは、次のように確かめられます。
^p
	#include "hsp3_64.as"
	#ifdef __hsp64__
		mes "__hsp64__あり：vorlisk_64.dllを使います"
	#else
		mes "__hsp64__なし：vorlisk.dllを使います"
	#endif
^p
UTF-8版ランタイム（hsp3utf.exe）は32ビット版なので、vorlisk.dllを使います。
命令の書き方、引数、結果は、どちらのDLLでも同じです。
^
共通事項：
画面を扱う命令は、gselで選んだ画面（描画先）が対象になり、その画面のカレントポジション（pos）、コピーモード（gmode）、描画色（color）を使います。画面のIDを引数で指定する必要はありません。vorliskの命令は、カレントポジションなど、画面の設定を変えません。
省略した引数は0になります。vk_psetだけなら(0, 0)に点を描きます。
実行後、システム変数statに結果が代入されます。コピーが実行されなかったときは1、vk_chkcollBは判定の結果の3、1、0のどれか、vk_chklenは距離の256倍、vk_tickcountAは経過ミリ秒で、ほかの命令は0です。コピーのあとのstatが0でも、何かが描かれたとはかぎりません。何も描かれないのがどんなときかは、vk_gcopyBのヘルプにあります。
vk_sin、vk_cos、vk_tickcountBは、p1に指定した変数のメモリに、型を変えずに32ビットの整数を書き込みます。変数は、先に整数を代入して整数型にしておいてください（実数型や文字列型の変数では、正しい値になりません）。
名前の最後のAとBは、組にして使う命令の前半と後半です。前半のvk_gcopyA、vk_chkcollA、vk_circleBAが値を設定し、後半の命令（gcopyB系の命令、vk_chkcollB、vk_circleBBとvk_circleGDIB）がその値を使います。vk_tickcountAとvk_tickcountBは組ではありません。どちらも値を記憶せず、開始のタイマー値を引数で受け取ります（開始の値は vk_tickcountB v, 0 で取得します）。
vorliskは画面のメモリに直接描きます。描くあいだは redraw 0 にしておき、描き終わったら redraw 1 を実行して画面に表示してください。
^
くわしい説明：
毎フレーム描き直すループとその速さ、計算式、HSPのgcopyからの置き換え、範囲外の値と境界の扱い、動作を確認した環境、困ったときの対処、自分で命令を定義するとき（"で囲んだ関数名ではstatの値が変わります）の説明は、README_ja.mdにあります。README_ja.mdはhsphelpフォルダには入れず、配布アーカイブを展開したフォルダに入っています。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒い部分は透明色
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0                          // ウィンドウ。ここにコピーする
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0         // コピー元は画面1の (0, 0)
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
コピー元の画面と座標を設定
%group
vorlisk画面コピー命令
%prm
p1,p2
p1(0) : コピー元の左上X座標
p2(0) : コピー元の左上Y座標
%inst
現在の描画先の画面をコピー元にして、コピーする範囲の左上の座標を(p1, p2)に設定します。
このあとに実行するgcopyB系の命令は、ここで設定した画面の(p1, p2)からコピーします。
実行後、システム変数statに0が代入されます。
^
gcopyB系の命令は、コピーのたびに、ここで設定した座標を次のコピーには使えない値に書き換えます。gcopyB系の命令を実行する前には、毎回vk_gcopyAを実行してください。実行し直さずに2回目のコピーをすると、別の位置の画像がコピーされます。
^
vk_gcopyAは、どの画面がコピー元かを覚えるだけで、画像は読みません。そのため、vk_gcopyAのあとでコピー元に描いた内容もコピーされます。一方、コピー元の画面を作り直したとき（同じIDにbuffer、screen、bgscrを実行したときや、picloadで画面を初期化して画像を読み込んだとき）は、もう一度vk_gcopyAを実行してください。実行しないと、おかしな画像が描かれたり、HSPが異常終了したりすることがあります。
^
p1、p2が負のときは、コピー元の外にはみ出した部分はコピーされず、残りの部分がそのぶん右や下にずれて描かれます。p1がコピー元の幅以上か、p2が高さ以上のときは何も描かれず、statは0です。ただし、vk_scgcopyBだけは、p1が幅より大きいかp2が高さより大きいとき、コピーを実行せず、statは1になります。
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
p1(0) : コピーする大きさX（ドット単位。0以下では何も描かない）
p2(0) : コピーする大きさY（ドット単位。0以下では何も描かない）
%inst
vk_gcopyAで設定したコピー元の画面から、p1×p2ドットの範囲を、現在の描画先のカレントポジションにコピーします。
コピー元とコピー先は同じ画面でもかまいません。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（0でも何かが描かれたとはかぎりません。下を見てください）。
^
コピーのしかたは、描画先のgmodeで決まります。
^p
  gmode 0、1   : 通常のコピー。すべてのドットをコピーする
  gmode 2      : 透明色付きコピー。コピー元の黒（RGBがすべて0）の
                 ドットはコピーしない
  gmode 3 以上 : 何も描かない（statは0）
^p
透明色は黒だけで、ほかの色には変えられません。gmodeの2つ目以降の引数（大きさとブレンド率）は使いません。
^
statの値は、9つのgcopyB系の命令に共通で、次のようになります。
^p
  stat=1 : コピーは実行されず、何も描かない
    ・vk_gcopyAをまだ一度も実行していない
    ・コピー元とコピー先の一方がパレットモードで、もう一方が
      フルカラーモード
    ・描画先のカレントポジションのXが画面の幅より大きいか、
      Yが画面の高さより大きい
    ・コピー元の画面自身のカレントポジションが同じように画面の
      外にある（vk_scgcopyBだけは、かわりにvk_gcopyAで設定した
      座標を調べる）
    ・命令が受け付けないブレンド率（vk_adgcopyB、vk_algcopyB）
  stat=0 で、何も描かない
    ・gmodeが3以上（vk_adgcopyB、vk_orgcopyBを除く）
    ・p1かp2が0以下
    ・はみ出した部分を除くと範囲が残らない（カレントポジション
      のXが画面の幅と同じときなど）
    ・パレットモードの画面どうし
    ・vk_algcopyBのブレンド率が負
^p
コピー元の画面のカレントポジションに気をつけてください。mesやprintはカレントポジションを下へ動かすので、画面の外まで動くと、その画面からのコピーがすべて実行されなくなります。コピー元の画面では、pos 0, 0 を実行しておいてください。
^
描画先のカレントポジションが負のときは、画面の左や上にはみ出した部分を切り落としてコピーします。コピー元かコピー先の画面からはみ出した部分はコピーしないので、画面の外を読み書きすることはありません。
^
コピーは範囲の一番上の行から下へ、各行は左から右へ進みます。同じ画面の中でコピー元とコピー先の範囲が重なるときは、すでに書き換えたドットを読むことになります。たとえば、ブロックを1行下へコピーすると、ブロックの最初の行がくり返されます。
^
コピーのあと、vk_gcopyAで設定した座標は書き換わっています。次のコピーの前に、もう一度vk_gcopyAを実行してください。
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // スプライト。黒い部分は透明色
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // 通常のコピー。黒い部分も描かれる
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 200, 100 : gmode 2
	vk_gcopyB 64, 64                // 透明色付きコピー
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
p3(0) : ブレンド率（0～256。範囲外は0か256。0では何も変わらない）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションにスクリーン合成でコピーします。スクリーン合成は、コピー先を明るくするだけで、暗くすることはありません。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^
p3はブレンド率です。256でスクリーン合成そのものになり、0では何も変わりません。0より小さい値は0として、256より大きい値は256として扱います。p3を省略すると0になるので、何も変わりません。
コピー元の値をs、コピー先の値をdとして、R、G、Bのそれぞれを次の式で計算します（「>> 8」は256で割って小数点以下を切り捨てる計算です）。
^p
  s2       = (s * p3) >> 8
  新しい値 = (65536 - (256 - s2) * (256 - d)) >> 8
^p
計算例：コピー元が200、コピー先が100のとき、ブレンド率256で221、128で160になります。コピー元もコピー先も128なら、ブレンド率256で192です。
^
コピー元が0の部分ではコピー先が変わらないので、gmode 2 でも gmode 0 と同じ結果になります。gmode 3 以上では何も描きません（statは0）。
ほかのgcopyB系の命令と違い、vk_scgcopyBは、コピー元の画面のカレントポジションのかわりに、vk_gcopyAで設定した座標を調べます。そのXがコピー元の幅より大きいか、Yが高さより大きいと、コピーは実行されません。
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
（sはコピー元の値、dはコピー先の値です。R、G、Bのそれぞれを計算します。ブレンド率256では、コピー元の値がそのまま足されます。）
256より大きいブレンド率は256として扱います。ブレンド率が0以下のときは、コピーは実行されません（statは1）。p3を省略すると0になるので、実行されません。
^
vk_adgcopyBはgmodeを見ないので、gmode 3 以上でも加算します。黒は何も足さないので、コピー元が黒の部分は、どのgmodeでもコピー先がそのまま残ります。
^
計算例：100 + 100は、ブレンド率256で200、255で199です。200 + 100は、ブレンド率256で255です。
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
		vk_adgcopyB 64, 64, 96      // 重なったところは白に近づく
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
p3(0) : ブレンド率（1～255。256以上は通常のコピー。0では実行されない）
%inst
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションに半透明で合成します。コピー元の割合がp3/256、コピー先の割合が(256 - p3)/256です。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = (s * p3 + d * (256 - p3)) >> 8
^p
（sはコピー元の値、dはコピー先の値です。R、G、Bのそれぞれを計算します。）
ブレンド率1～255で合成します。ブレンド率が256以上のときは合成せず、vk_gcopyBと同じ通常のコピー（gmodeに従って、通常のコピーか透明色付きコピー）になります。256未満のブレンド率では、コピー元がそのまま再現されることはありません（コピー元255、コピー先0、ブレンド率255で254）。
^
ブレンド率が0のときは、コピーは実行されません（statは1）。p3を省略したときも0になるので、実行されません。ブレンド率が負のときは何も描かず、statは0です。
^
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では黒も色として合成するので、黒の部分ではコピー先が暗くなります（d * (256 - p3) >> 8）。gmode 3 以上では何も描きません（statは0）。
HSPのgcopyの各gmodeをvorliskのどの命令で置き換えるかの表は、README_ja.mdの「HSPのgcopyからの置き換え」にあります。
^
計算例：コピー元が200、コピー先が100のとき、ブレンド率128で150、64で125、192で175になります。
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
（sはコピー元の値です。）コピー先の画像は読みません。
p3が0のとき（省略したときも）は、vk_gcopyBと同じ通常のコピーになります。255より大きい値は255として、-255より小さい値は-255として扱います。
^
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では黒のドットにもp3を足すので、p3が正ならスプライトの黒い部分は灰色(p3, p3, p3)になり（p3が255以上なら白）、負なら黒のままです。gmode 3 以上では何も描きません（statは0）。
^
描画先の画面をそのままコピー元にすると（同じ画面で vk_gcopyA 0, 0 と pos 0, 0）、負のp3で画面をその場でフェードできます。
^
計算例：200 + 50は250、200 + 100は255、10 - 50は0です。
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
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションに、2倍の乗算で合成します。コピー元とコピー先の値を掛けて128で割る（ふつうの乗算合成の2倍）ので、コピー元が128の部分ではコピー先がそのまま残ります。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = min(255, (s * d) >> 7)
^p
（sはコピー元の値、dはコピー先の値です。「>> 7」は128で割って小数点以下を切り捨てる計算です。）
コピー元が128より暗い部分はコピー先を暗くし、明るい部分はコピー先を最大でほぼ2倍まで明るくします。128の灰色を基準に描いた画像を重ねると、暗い部分が影に、明るい部分が光になります（ライトマップ）。
^
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では、黒はコピー先を黒にします。gmode 3 以上では何も描きません（statは0）。
^
計算例：コピー元128、コピー先200で200、64と100で50、255と100で199、255と200で255です。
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
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションに、ビットごとのANDで合成します。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = d and s
^p
白の部分ではコピー先がそのまま残り、黒の部分ではコピー先が黒になります。gmode 2 では、コピー元の黒のドットはコピーしません（コピー先がそのまま残ります）。gmode 3 以上では何も描きません（statは0）。
^
白地に黒で形を描いたマスクを gmode 0 のvk_andgcopyBで重ねて黒い穴を開け、黒地に描いたスプライトを同じ位置にvk_orgcopyBで重ねると、透明色を使わずにスプライトを描けます（gmode 2 では黒のドットがコピーされないので、穴は開きません）。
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
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲を、描画先のカレントポジションに、ビットごとのORで合成します。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = d or s
^p
vk_orgcopyBはgmodeを見ないので、gmode 3 以上でも描きます。黒はORしても何も変えないので、コピー元が黒の部分は、どのgmodeでもコピー先がそのまま残ります。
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
vk_gcopyAで設定したコピー元からp1×p2ドットの範囲の色を反転して、描画先のカレントポジションに描きます。
実行後、システム変数statに、コピーが実行されなかったときは1、それ以外は0が代入されます（vk_gcopyBと同じ）。
^p
  新しい値 = 255 - s
^p
コピー先の画像は読みません。gmode 2 では、コピー元の黒のドットはコピーしません（白にはならず、コピー先がそのまま残ります）。gmode 3 以上では何も描きません（statは0）。
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 320, 480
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
描画先の(p1, p2)の点を、現在の描画色（colorで設定した色）で描きます。
点は上書きで描き、合成はしません。カレントポジションは変わりません。画面の外の点と、パレットモードの画面には何も描きません。
psetと違い、カレントポジションは使いません。p1、p2を省略すると(0, 0)に描きます。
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
p2(0) : 省略するか0を指定（0以外では何も描かない）
%inst
描画先のカレントポジションを中心に、半径p1の円の輪郭を、現在の描画色で描きます。輪郭は1ドットずつの点でできていて、内側は塗りません。
p2は省略してください。circleのp5のような塗りつぶしの指定ではなく、0以外の値では何も描きません。vk_circleA 50 で半径50の円が描けます。
実行後、システム変数statに0が代入されます。
^
画面の外にはみ出した点は描きません（ほかの場所に現れることもありません）。半径が0以下のときと、パレットモードの画面には何も描きません。
^
点は中心の真下から時計回りに、等しい角度の間隔で並びます。点の数は半径とともに増えますが、半径721以上では最大の11521点なので、とても大きな円では点と点のあいだにすき間が見えます。点の位置は小さいほうへ切り捨てて求めるので、円は右と下よりも、左と上に1ドット広がることがあります。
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
vk_circleBBとvk_circleGDIBが楕円を描く枠の、1つ目の角の座標を(p1, p2)に設定します。
この座標は画面ごとではなく1つだけ記憶されます。gselで描画先を変えても、次にvk_circleBAを実行するまで変わりません。vk_circleBAを一度も実行していないときは(0, 0)です。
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
p3(0) : 省略するか0を指定（0以外では何も描かない）
%inst
vk_circleBAで設定した角と(p1, p2)を対角とする枠に合わせて、楕円の輪郭を、vk_circleAと同じく1ドットずつの点で、現在の描画色で描きます。
p3は省略してください。vk_circleAのp2と同じく、0以外では何も描きません。
実行後、システム変数statに0が代入されます。
^
楕円の中心は2つの角の座標の和の半分、半径は2つの角の座標の差の半分で、どちらも小さいほうへ切り捨てます。そのため楕円は両方の角まで届きます。角が(0, 0)と(40, 20)なら、Xは0～40、Yは0～20です（小さな楕円では、右が1ドット欠けることがあります）。幅や高さが奇数の枠を大きいほうの角から指定すると、半径が1ずつ大きくなります。(5, 5)、(0, 0)の順ではXが-1～4、Yが-1～5、(0, 0)、(5, 5)の順ではXが0～3、Yが0～4です。
vk_circleGDIBとHSPのcircleは、枠の右端の列と下端の行を含めないので、同じ枠でも楕円の大きさが1～2ドット違うことがあります。
両方の半径が0のときと、パレットモードの画面には何も描きません。片方の半径だけが0のときは、横か縦の1本の線になります。画面の外の点は描きません。
%sample
	#include "vorlisk.as"
	color 0, 0, 0 : boxf
	redraw 0
	repeat 10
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
vk_circleBAで設定した角と(p1, p2)を対角とする枠に、WindowsのGDIで楕円を描きます。輪郭は現在の描画色の1ドットの線です。
実行後、システム変数statに0が代入されます。
^
HSPのcircleと同じく、枠の右端の列と下端の行は楕円に含まれません。角が(0, 0)と(40, 20)なら、どちらの順に指定しても、Xは0～39、Yは0～19です。vk_circleBBは両方の角まで届く（Xが0～40、Yが0～20）ので、vk_circleBBの輪郭を重ねると右と下で1ドットずれ、幅や高さが奇数の枠を大きいほうの角から指定したときは、幅も高さも2ドット違います。
^
楕円の内側は、その時点で画面に設定されているブラシ（塗りつぶしの色と模様）で塗られます。vk_circleGDIBはブラシを選ばず、HSPのcolorでも塗りの色は変わりません。Wineでは、作ったばかりの画面では描画色にかかわらず白で塗られ、HSPのcircleをp5=0（輪郭だけ）で実行したあとは、内側は塗られませんでした。Windowsでは異なる場合があります。好きな色で塗りつぶした楕円を描くときは、HSPのcircleを使ってください。
^
画面からはみ出した部分は描かれません。パレットモードの画面にも描きます。
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 160, 120
	vk_circleGDIB 480, 360          // 輪郭は黄色。内側はその時点のブラシ（Wineでは白）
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
角度p2のサインを32768倍した整数を、p1の変数に代入します。値は-32768～32768で、32768が1.0にあたります。
角度の単位は1/32度で、90度が2880、360度が11520です。どんな角度も、11520の倍数を足し引きして0～11519に直して使います（11520は0と、-1は11519と、11521は1と同じです）。
実行後、システム変数statに0が代入されます。
^
p1の変数のメモリには、型を変えずに32ビットの整数を書き込みます。変数は、先に整数を代入して整数型にしておいてください（サンプルの s = 0 : c = 0 はそのためです）。実数型や文字列型の変数では、正しい値になりません。整数型の配列変数の要素（a(3)など）も指定できます。
^
値は、DLLを読み込んだときにDLL自身がどのマシンでも同じように作るテーブルから読み出すので、CPUによって変わりません。丸め方のため、割り切れるはずの値が1小さくなることがあります（960（30度）は16384ではなく16383）。また、負の値は小さいほうへ丸めます（11519は-17ではなく-18）。
^
点(x, y)から角度p2の方向に距離rだけ離れた点のX座標は、vk_cosの値をc、vk_sinの値をsとして、x + ((c * r) >> 15) で求められます。画面のY座標は下へ向かって増えるので、Y座標を y - ((s * r) >> 15) とすると、角度が増えるにつれて反時計回り（数学のグラフと同じ向き）に、y + ((s * r) >> 15) とすると時計回りに進みます。下のサンプルは y - … を使っています。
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
角度p2のコサインを32768倍した整数を、p1の変数に代入します。値は-32768～32768で、32768が1.0にあたります。
角度の扱い、テーブルと丸め方、p1の変数の扱いはvk_sinと同じです。1920（60度）の値は16384、3840（120度）は-16384です。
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
vk_chkcollBで判定するときの基準の矩形を、左上(p1, p2)、右下(p3, p4)に設定します。
この矩形は1つだけ記憶され、次にvk_chkcollAを実行するまで変わりません。vk_chkcollAを一度も実行していないときは、点(0, 0)だけの矩形です。
実行後、システム変数statに0が代入されます。
^
矩形は両端の座標を含みます。(0, 0)-(10, 10)は11×11の範囲です。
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
  stat=3 : 基準の矩形の内側にある（辺の上も含む。同じ矩形も3）
  stat=1 : 重なっているか接しているが、内側ではない
  stat=0 : 離れている（共通の点がない）
^p
辺や角が接しているだけでも1になります。たとえば基準の矩形が(0, 0)-(10, 10)のとき、(10, 0)-(20, 10)はX=10の辺を共有しているので1、(11, 0)-(20, 10)は共通の点がないので0です。画面上ではすき間なく隣り合っていても、座標が重ならなければ0になります。
3になるのは、p1～p4の矩形が基準の矩形の中に収まるときだけです。逆に、基準の矩形をすっぽり含む大きな矩形は、3ではなく1になります。
負の値を含め、どんな整数の座標でも正しく比べます。
^
この結果は、どちらの矩形も左上の角を先に指定したときのものです。角を逆の順に指定すると、重なっているのに0になるなど、見た目と違う結果になることがあります。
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
		if r = 1 : color 255, 255, 0    // 重なっているか接している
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
点(p1, p2)と点(p3, p4)の距離を256倍して、小数点以下を切り捨てた値を求めます。
実行後、システム変数statに、距離の256倍の値が代入されます。
^p
  stat = 「(p3 - p1)の2乗 + (p4 - p2)の2乗」の平方根 × 256 の、
         小数点以下を切り捨てた値
^p
ドット単位の距離は stat >> 8（stat / 256）で得られます。(0, 0)と(3, 4)ならstatは1280で、距離は5です。
^
どの2点でも、計算の途中でオーバーフロー（桁あふれ）が起きることはなく、誤差なく求められます。結果の上限は2147483647で、距離が8388608以上ならいつも2147483647です。2点の順番は結果に影響しません。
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
経過時間をstatに取得（ミリ秒単位）
%group
vorliskタイマー命令
%prm
p1
p1(0) : 開始のタイマー値（前に vk_tickcountB v, 0 で得た値）
%inst
タイマー値p1から今までの経過時間を、ミリ秒単位で求めます。p1には、前に vk_tickcountB v, 0 で得たタイマー値を指定します。
実行後、システム変数statに経過時間（ミリ秒）が代入されます。
^
タイマー値は、Windowsを起動してからのミリ秒数です。約49.7日ごとに0に戻りますが、そのときをはさんでも、間隔が24.8日までなら経過時間は正しく求まります。Wineでは1ミリ秒ずつ進みましたが、Windowsではシステムのタイマーの設定によって、もっと粗く進むことがあります。
^
p1には、以前に取得したタイマー値だけを指定してください。現在より後のタイマー値を指定すると、HSPが戻り値をエラーまたはウェイト要求とみなすため、スクリプトがエラー38で止まるか、その場で最大11分ほど止まったままになります。
p1が0のとき（省略したときも）は、タイマー値そのものを求めますが、タイマー値が2147483648を超えているあいだ（約49.7日で一巡するうちの後半。Windowsを起動してから24.8日～49.7日など）は、同じことが起きます。開始の値はvk_tickcountBで取得してください。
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
現在のタイマー値からp2を引いた値（ミリ秒）を、p1の変数に代入します。
p2を0にする（省略する）と、現在のタイマー値そのものが代入されます。この値を取っておき、あとでp2に指定すると、そこからの経過時間が得られます。
実行後、システム変数statに0が代入されます。
^
タイマー値はvk_tickcountAと同じです。タイマー値そのものは、2147483647を超えているあいだ（約49.7日で一巡するうちの後半）は負の値として代入されますが、2つのタイマー値の差は、間隔が24.8日までなら正しく求まります。
現在より後のタイマー値をp2に指定すると、負の値が代入されるだけで、エラーにはなりません。p1の変数の扱いはvk_sinと同じです。
^
ループの1フレームにかかる時間を測るときは、vk_tickcountB t0, 0 のあと、awaitを外したループを1000回実行してから vk_tickcountB t, t0 を実行します。1000フレームでtミリ秒なら、1フレームはtマイクロ秒です。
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
デスクトップの(p1, p2)を左上とする矩形の画像を、描画先の左上(0, 0)に取り込みます。
実行後、システム変数statに0が代入されます。
^
取り込む大きさは、画面の大きさ（bufferやscreenで初期化したサイズ）ではなく、クライアント領域のサイズ（widthで設定する大きさ）です。ウィンドウでは、表示されている部分の大きさになります。bufferで作った仮想画面のクライアント領域のサイズは、widthで設定するまで0なので、何も取り込みません。先にwidthで大きさを設定してください。
^
取り込みはWindowsのGDIで行います。デスクトップの外にあたる部分に何が入るかはWindowsの動作しだいで、環境によって異なります。パレットモードの画面にも取り込みます。
%sample
	#include "vorlisk.as"
	buffer 1, 320, 240
	width 320, 240                  // vk_getdisp で取り込む大きさ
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
描画先の左上(0, 0)からの矩形の画像を、GDIでデスクトップの(p1, p2)に描きます。
描く大きさはvk_getdispと同じく、クライアント領域のサイズです（仮想画面ではwidthで設定します）。
実行後、システム変数statに0が代入されます。
^
vorliskはウィンドウを作らずにデスクトップへ直接描くので、ほかのウィンドウが再描画されると、その部分は上書きされて消えます。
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
