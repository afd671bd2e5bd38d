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
vorlisk 作者
%note
vorlisk.as をインクルードすること。
%type
拡張命令
%port
Win



%index
vorlisk
vorlisk の概要（インストールと64ビット版ランタイム）
%group
vorlisk 概要
%prm
%inst
vorlisk は、HSP の画面を直接読み書きして、画像のコピーや合成、図形の描画などを行うプラグイン DLL です。次の24の命令があります。
^p
・画面コピー：vk_gcopyA と、B コピー命令（名前が gcopyB で終わる9つの命令。
  通常のコピー、スクリーン合成、加算合成、半透明合成、明るさ、2倍の乗算合成、
  AND、OR、反転。gmode 2 では黒を透明色にする）
・描画：vk_pset、vk_circleA、vk_circleBA、vk_circleBB、vk_circleGDIB
・三角関数：vk_sin、vk_cos
・当たり判定と距離：vk_chkcollA、vk_chkcollB、vk_chklen
・タイマー：vk_tickcountA、vk_tickcountB
・デスクトップ：vk_getdisp、vk_dispdraw
^p
インストール：
vorlisk.as と DLL を、スクリプトと同じフォルダに置きます。DLL は、32ビット版ランタイムでは vorlisk.dll、64ビット版ランタイムでは vorlisk_64.dll です（両方を置いてもかまいません）。どのスクリプトからも使えるようにするなら、vorlisk.as を HSP の common フォルダに、vorlisk.dll を hsp3.exe と同じフォルダに（vorlisk_64.dll は hsp3_64.exe と同じフォルダに）置いてください。
スクリプトの先頭には #include "vorlisk.as" と書きます。
スクリプトから作った実行ファイルには、同じフォルダに DLL が必要です。DLL は実行ファイルにパックできないので、実行ファイルと一緒に配布してください。そのときは、MIT ライセンスの条件として、LICENSE（著作権表示とライセンスの全文）も一緒に入れてください。
ヘルプを使うには、vorlisk.hs（英語）と vorlisk_ja.hs（日本語）のどちらか一方だけを HSP の hsphelp フォルダに置きます。両方を置くと、すべての命令が2回ずつ表示されます。
^
64ビット版ランタイム：
64ビット版ランタイム（hsp3_64.exe）は vorlisk.dll を読み込めないので、vorlisk_64.dll を使います。vorlisk_64.dll をスクリプトと同じフォルダ（または hsp3_64.exe と同じフォルダ）に置き、スクリプトの先頭で、vorlisk.as より前に hsp3_64.as をインクルードしてください。hsp3_64.as をインクルードしたスクリプトは、64ビット版ランタイムで実行されます。
^p
	#include "hsp3_64.as"
	#include "vorlisk.as"
^p
vorlisk.as は、__hsp64__ が定義されていれば vorlisk_64.dll を、定義されていなければ vorlisk.dll を使います。__hsp64__ は hsp3_64.as が定義するものとして書いていますが、公式の HSP に付いている hsp3_64.as では試していません（テストでは、__hsp64__ を定義するだけの代わりのファイルを使いました）。
hsp3_64.as を vorlisk.as より後に書くと、vorlisk.dll が使われたままになり、64ビット版ランタイムは最初の vorlisk の命令でエラー38「外部DLLの呼び出しに失敗しました」になります。
hsp3_64.as を先に書いてもエラー38になるときや、hsp3_64.as を使わずに64ビット版ランタイムで実行するときは、#include "vorlisk.as" の前に #define VORLISK_64 と書くと vorlisk_64.dll が使われます。32ビット版ランタイム（hsp3.exe）では VORLISK_64 を定義しないでください。エラー38になります。
UTF-8版ランタイム（hsp3utf.exe）は32ビット版なので、vorlisk.dll を使います。
命令の書き方、引数、結果は、どちらの DLL でも同じです。
^
共通の決まり：
画面を扱う命令は、gsel で選んだ画面（描画先）が対象になり、その画面のカレントポジション（pos）、コピーモード（gmode）、描画色（color）を使います。画面の ID を引数で指定する必要はありません。vorlisk の命令は、カレントポジションなど、画面の設定を変えません。
省略した引数は0になります。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、vk_chkcollB は判定の結果（3、1、0）、vk_chklen は距離の256倍、vk_tickcountA は経過ミリ秒で、ほかの命令は0です。stat が0でも、何かが描かれたとはかぎりません（gmode が3以上のときや、コピーする範囲が残らないときなど）。vk_sin、vk_cos、vk_tickcountB は、p1 に指定した変数に値を代入します。
vorlisk は画面のメモリに直接描きます。描くあいだは redraw 0 にしておき、描き終わったら redraw 1 を実行して画面に表示してください。
^
自分で命令を定義する人へ：
このヘルプの stat の説明は、vorlisk.as の定義（#func global vk_gcopyB vk_gcopyB $2 など。関数名を " で囲まず、タイプを数値で書く形）で呼び出したときのものです。タイプを名前（int、var など）で書いて定義すると、戻り値がそのまま stat に入るので、実行されなかったコピーの stat は1ではなく-1になります。くわしくは README_ja.md の「ヘッダの命令定義」を見てください。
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
vorlisk 画面コピー命令
%prm
p1,p2
p1(0) : コピー元の左上 X 座標
p2(0) : コピー元の左上 Y 座標
%inst
現在の描画先の画面をコピー元にして、コピーする範囲の左上の座標を (p1, p2) に設定します。
このあとに実行する B コピー命令（vk_gcopyB、vk_scgcopyB、vk_adgcopyB、vk_algcopyB、vk_bcgcopyB、vk_hlgcopyB、vk_andgcopyB、vk_orgcopyB、vk_notgcopyB）は、ここで設定した画面の (p1, p2) からコピーします。
実行後、システム変数 stat に0が代入されます。
^
vk_gcopyA は、この時点では画面の中身を読まず、何も調べません。コピー元の画面の情報がある場所だけを覚えておき、B コピー命令を実行したときに、そこから画面の大きさと画像を読みます。そのため、vk_gcopyA のあとでコピー元に描いた内容もコピーされます。
^
B コピー命令を実行する前には、毎回 vk_gcopyA を実行してください。B コピー命令は、実行するたびに（stat が1のときを除いて）、設定された座標を別の値に書き換えます。コピーしたあとは、X が3倍の値に、Y が「コピー元の高さ - 1 - Y」になっています。これは続けてコピーするための値ではありません。vk_gcopyA を実行し直さずに2回目のコピーをすると、別の位置の画像がコピーされます（X が0でも Y は変わります）。
^
コピー元の画面を作り直したとき（同じ ID に buffer、screen、bgscr を実行したときや、picload で画面を初期化して画像を読み込んだとき）は、HSP が画面の情報を新しく作り直し、古い情報を捨てるので、vk_gcopyA が覚えていた場所には、もう画面の情報がありません。そのままコピーすると、おかしな画像が描かれたり、HSP が異常終了したりすることがあります。作り直したあとで、もう一度 vk_gcopyA を実行してください。
^
p1、p2 が負のときは、コピー元の左や上にはみ出した部分はコピーされず、残りの部分が、そのぶん右や下にずれた位置に描かれます。
p1 がコピー元の幅以上か、p2 が高さ以上のときは、コピーする範囲がないので何も描かれません（stat は0）。vk_scgcopyB だけは、p1 が幅より大きいか p2 が高さより大きいとき、コピーを実行せず、stat は1になります。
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
vorlisk 画面コピー命令
%prm
p1,p2
p1=0～(0) : コピーする大きさ X（ドット単位）
p2=0～(0) : コピーする大きさ Y（ドット単位）
%inst
vk_gcopyA で設定したコピー元の画面から、p1×p2 ドットの範囲を、現在の描画先のカレントポジションにコピーします。
コピー元とコピー先は同じ画面でもかまいません。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。stat が0でも、何かが描かれたとはかぎりません（gmode が3以上のときや、コピーする範囲が残らないときなど）。
^
コピーのしかたは、描画先の gmode で決まります。
^p
  gmode 0、1   : 通常のコピー。すべてのドットをコピーする
  gmode 2      : 透明色付きコピー。コピー元の黒（RGB がすべて0）の
                 ドットはコピーしない
  gmode 3 以上 : 何も描かない（stat は0）
^p
透明色は黒だけで、ほかの色には変えられません。gmode の2つ目以降の引数（大きさとブレンド率）は使いません。
^
次の決まりは、9つの B コピー命令に共通です。
^p
  次のときは、コピーは実行されません（stat は1）。何も描かず、
  vk_gcopyA で設定した座標も変わりません。
    ・vk_gcopyA をまだ一度も実行していない
    ・コピー元とコピー先の一方がパレットモードで、もう一方が
      フルカラーモード
    ・描画先のカレントポジションの X が画面の幅より大きいか、
      Y が画面の高さより大きい（幅や高さと同じ値のときは、
      コピーする範囲がないので何も描かず、stat は0）
    ・コピー元の画面のカレントポジションの X がその画面の幅より
      大きいか、Y が高さより大きい（vk_scgcopyB だけは、かわりに
      vk_gcopyA で設定した座標を調べる）
^p
最後の条件に気をつけてください。mes や print はコピー元の画面のカレントポジションを下へ動かすので、画面の外まで動くと、その画面からのコピーがすべて実行されなくなります。コピー元の画面では、pos 0, 0 を実行しておいてください。
^
描画先のカレントポジションが負のときは、画面の左や上にはみ出した部分を切り落としてコピーします。コピーする範囲は、コピー元とコピー先の両方の画面に収まるように切り詰められるので、画面の外を読み書きすることはありません。p1 か p2 が0以下のときは何も描きません（stat は0）。
パレットモードの画面には描きません。パレットモードの画面どうしのコピーは何もせず、stat は0です。
^
コピーは範囲の一番上の行から下へ、各行は左から右へ進みます。同じ画面の中でコピー元とコピー先の範囲が重なるときは、すでに書き換えたドットを読むことになります。たとえば、ブロックを1行下へコピーすると、ブロックの最初の行がくり返されます。
^
コピーのあと、vk_gcopyA で設定した座標は書き換わっています（vk_gcopyA のヘルプを参照）。次のコピーの前に、もう一度 vk_gcopyA を実行してください。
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
vorlisk 画面コピー命令
%prm
p1,p2,p3
p1=0～(0)    : コピーする大きさ X（ドット単位）
p2=0～(0)    : コピーする大きさ Y（ドット単位）
p3=0～256(0) : ブレンド率
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲を、描画先のカレントポジションにスクリーン合成でコピーします。スクリーン合成は、コピー先を明るくするだけで、暗くすることはありません。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^
p3 はブレンド率です。256でスクリーン合成そのものになり、0では何も変わりません。0より小さい値は0として、256より大きい値は256として扱います。p3 を省略すると0になるので、何も変わりません。
コピー元の値を s、コピー先の値を d として、R、G、B のそれぞれを次の式で計算します（「>> 8」は256で割って小数点以下を切り捨てる計算です）。
^p
  s2       = (s * p3) >> 8
  新しい値 = (65536 - (256 - s2) * (256 - d)) >> 8
^p
計算例：コピー元が200、コピー先が100のとき、ブレンド率256で221、128で160になります。コピー元もコピー先も128なら、ブレンド率256で192です。
^
コピー元が0の部分ではコピー先が変わらないので、gmode 2 でも gmode 0 と同じ結果になります。gmode 3 以上では何も描きません（stat は0）。
実行されない条件は vk_gcopyB と同じですが、vk_scgcopyB だけは、コピー元の画面のカレントポジションのかわりに、vk_gcopyA で設定した座標を調べます。その X がコピー元の幅より大きいか、Y が高さより大きいと、実行されません。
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
vorlisk 画面コピー命令
%prm
p1,p2,p3
p1=0～(0)    : コピーする大きさ X（ドット単位）
p2=0～(0)    : コピーする大きさ Y（ドット単位）
p3=1～256(0) : ブレンド率
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲に、ブレンド率 p3/256 を掛けて、描画先のカレントポジションに加算します。255を超えた値は255になります。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = min(255, d + ((s * p3) >> 8))   ブレンド率1～255
  新しい値 = min(255, d + s)                  ブレンド率256
^p
（s はコピー元の値、d はコピー先の値です。R、G、B のそれぞれを計算します。）
256より大きいブレンド率は256として扱います。ブレンド率が0以下のときは、コピーは実行されません（stat は1）。p3 を省略すると0になるので、実行されません。
^
vk_adgcopyB は gmode を見ず、gmode 3 以上でも加算します。黒は何も足さないので、コピー元が黒の部分は、どの gmode でもコピー先がそのまま残ります。
^
計算例：100 + 100 は、ブレンド率256で200、255で199です。200 + 100 は255です。
^
ほかに実行されない条件は vk_gcopyB と同じです。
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
vorlisk 画面コピー命令
%prm
p1,p2,p3
p1=0～(0)    : コピーする大きさ X（ドット単位）
p2=0～(0)    : コピーする大きさ Y（ドット単位）
p3=1～256(0) : ブレンド率
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲を、描画先のカレントポジションに半透明で合成します。コピー元の割合が p3/256、コピー先の割合が (256 - p3)/256 です。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = (s * p3 + d * (256 - p3)) >> 8
^p
（s はコピー元の値、d はコピー先の値です。R、G、B のそれぞれを計算します。）
ブレンド率1～255で合成します。ブレンド率が256以上のときは合成せず、vk_gcopyB と同じ通常のコピー（gmode に従って、通常のコピーか透明色付きコピー）になります。256未満のブレンド率では、コピー元がそのまま再現されることはありません（コピー元255、コピー先0、ブレンド率255で254）。
^
ブレンド率が0のときは、コピーは実行されません（stat は1）。p3 を省略したときも0になるので、実行されません。ブレンド率が負のときは何も描かず、stat は0で、vk_gcopyA で設定した座標も変わりません。
^
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では黒も色として合成するので、黒の部分ではコピー先が暗くなります（d * (256 - p3) >> 8）。gmode 3 以上では何も描きません（stat は0）。ほかに実行されない条件は vk_gcopyB と同じです。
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
vorlisk 画面コピー命令
%prm
p1,p2,p3
p1=0～(0)        : コピーする大きさ X（ドット単位）
p2=0～(0)        : コピーする大きさ Y（ドット単位）
p3=-255～255(0)  : 明るさ（R、G、B に足す値）
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲を、R、G、B のそれぞれに p3 を足して、描画先のカレントポジションにコピーします。p3 が正なら明るく、負なら暗くなります。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = s + p3（0より小さければ0、255より大きければ255）
^p
（s はコピー元の値です。）コピー先の画像は読みません。
p3 が0のとき（省略したときも）は、vk_gcopyB と同じ通常のコピーになります。255より大きい値は255として、-255より小さい値は-255として扱います。
^
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では黒のドットにも p3 を足すので、p3 が正ならスプライトの黒い部分は灰色 (p3, p3, p3) になり（p3 が255以上なら白）、負なら黒のままです。gmode 3 以上では何も描きません（stat は0）。実行されない条件は vk_gcopyB と同じです。
^
計算例：200 + 50 は250、200 + 100 は255、10 - 50 は0です。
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
2倍の乗算合成でコピー
%group
vorlisk 画面コピー命令
%prm
p1,p2
p1=0～(0) : コピーする大きさ X（ドット単位）
p2=0～(0) : コピーする大きさ Y（ドット単位）
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲を、描画先のカレントポジションに、2倍の乗算で合成します。コピー元とコピー先の値を掛けて128で割る（ふつうの乗算合成の2倍）ので、コピー元が128の部分ではコピー先がそのまま残ります。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = min(255, (s * d) >> 7)
^p
（s はコピー元の値、d はコピー先の値です。「>> 7」は128で割って小数点以下を切り捨てる計算です。）
コピー元が128より暗い部分はコピー先を暗くし、明るい部分はコピー先を最大でほぼ2倍まで明るくします。128の灰色を基準に描いた画像を重ねると、暗い部分が影に、明るい部分が光になります（ライトマップ）。
^
gmode 2 では、コピー元の黒のドットはコピーしません。gmode 0 では、黒はコピー先を黒にします。gmode 3 以上では何も描きません（stat は0）。実行されない条件は vk_gcopyB と同じです。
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
AND 合成でコピー
%group
vorlisk 画面コピー命令
%prm
p1,p2
p1=0～(0) : コピーする大きさ X（ドット単位）
p2=0～(0) : コピーする大きさ Y（ドット単位）
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲を、描画先のカレントポジションに、ビットごとの AND で合成します。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = d and s
^p
白の部分ではコピー先がそのまま残り、黒の部分ではコピー先が黒になります。gmode 2 では、コピー元の黒のドットはコピーしません（コピー先がそのまま残ります）。gmode 3 以上では何も描きません（stat は0）。実行されない条件は vk_gcopyB と同じです。
^
白地に黒で形を描いたマスクを gmode 0 の vk_andgcopyB で重ねて黒い穴を開け、黒地に描いたスプライトを同じ位置に vk_orgcopyB で重ねると、透明色を使わずにスプライトを描けます（gmode 2 では黒のドットがコピーされないので、穴は開きません）。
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
OR 合成でコピー
%group
vorlisk 画面コピー命令
%prm
p1,p2
p1=0～(0) : コピーする大きさ X（ドット単位）
p2=0～(0) : コピーする大きさ Y（ドット単位）
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲を、描画先のカレントポジションに、ビットごとの OR で合成します。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = d or s
^p
vk_orgcopyB は gmode を見ず、gmode 3 以上でも描きます。黒は OR しても何も変えないので、コピー元が黒の部分は、どの gmode でもコピー先がそのまま残ります。実行されない条件は vk_gcopyB と同じです。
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
vorlisk 画面コピー命令
%prm
p1,p2
p1=0～(0) : コピーする大きさ X（ドット単位）
p2=0～(0) : コピーする大きさ Y（ドット単位）
%inst
vk_gcopyA で設定したコピー元から p1×p2 ドットの範囲の色を反転して、描画先のカレントポジションに描きます。
実行後、システム変数 stat に結果が代入されます。コピーが実行されなかったときは1、それ以外は0です。
^p
  新しい値 = 255 - s
^p
コピー先の画像は読みません。gmode 2 では、コピー元の黒のドットはコピーしません（白にはならず、コピー先がそのまま残ります）。gmode 3 以上では何も描きません（stat は0）。実行されない条件は vk_gcopyB と同じです。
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
vorlisk 描画命令
%prm
p1,p2
p1(0) : 点の X 座標
p2(0) : 点の Y 座標
%inst
描画先の (p1, p2) の点を、現在の描画色（color で設定した色）で描きます。
点は上書きで描き、合成はしません。カレントポジションは変わりません。画面の外の点と、パレットモードの画面には何も描きません。
実行後、システム変数 stat に0が代入されます。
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
p1,p2
p1=1～(0) : 半径（ドット単位）
p2=0～(0) : 描画モード（0のときだけ描く）
%inst
描画先のカレントポジションを中心に、半径 p1 の円の輪郭を、現在の描画色で描きます。輪郭は1ドットずつの点でできていて、内側は塗りません。
p2 が0のときだけ描き、ほかの値では何も描きません。p2 を省略すると0になるので、vk_circleA 50 で半径50の円が描けます。
実行後、システム変数 stat に0が代入されます。
^
円周の点は、vk_sin、vk_cos と同じサイン・コサインのテーブルから求めます。画面の外にはみ出した点は描きません（ほかの場所に現れることもありません）。半径が0以下のときと、パレットモードの画面には何も描きません。
^
点の数は、半径1で12点、2で23点、3～5で46点、6～11で91点のように、半径がおよそ2倍になるごとに、およそ2倍に増えます。半径721～1440で最大の11521点になり、それより大きい円も11521点のままなので、とても大きな円では点と点のあいだにすき間が見えます。画面より大きな円も描けます（画面の外の点は描きません）。
^
点の位置は、中心からのずれの小数点以下をマイナス側へ丸めて求めます（7.07なら7、-7.07なら-8）。そのため、円は右と下よりも、左と上に1ドット広がることがあります。たとえば半径10の円は、中心から X が-10～+9、Y が-10～+10の範囲に描かれます。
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
楕円の枠の1つ目の角を設定
%group
vorlisk 描画命令
%prm
p1,p2
p1(0) : 枠の1つ目の角の X 座標
p2(0) : 枠の1つ目の角の Y 座標
%inst
vk_circleBB と vk_circleGDIB が楕円を描く枠の、1つ目の角の座標を (p1, p2) に設定します。
この座標は画面ごとではなく1つだけ記憶されます。gsel で描画先を変えても、次に vk_circleBA を実行するまで変わりません。vk_circleBA を一度も実行していないときは (0, 0) です。
実行後、システム変数 stat に0が代入されます。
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
p1,p2,p3
p1(0) : 枠の2つ目の角の X 座標
p2(0) : 枠の2つ目の角の Y 座標
p3=0～(0) : 描画モード（0のときだけ描く）
%inst
vk_circleBA で設定した角と (p1, p2) を対角とする枠に内接する楕円の輪郭を、vk_circleA と同じ方法で、現在の描画色で描きます。
p3 が0のときだけ描き、ほかの値では何も描きません。p3 を省略すると0になるので、描きます。
実行後、システム変数 stat に0が代入されます。
^
楕円の中心は2つの角の座標の和の半分、半径は差の半分の大きさです。どちらも、半分にするときに小数点以下をマイナス側へ丸めます。そのため、幅や高さが奇数の枠では、角を指定する順番によって楕円の大きさが変わります。X が0と5の枠では、中心の X はどちらの順番でも2ですが、横の半径は、0の角を先に指定すると2、5の角を先に指定すると3になります。半径3の楕円は横に2ドット大きく、枠の左に1ドットはみ出します。
両方の半径が0のときと、パレットモードの画面には何も描きません。片方の半径だけが0のときは、横か縦の1本の線になります。画面の外の点は描きません。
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
p1,p2
p1(0) : 枠の2つ目の角の X 座標
p2(0) : 枠の2つ目の角の Y 座標
%inst
vk_circleBA で設定した角と (p1, p2) を対角とする枠に、Windows の GDI で楕円を描きます。輪郭は現在の描画色の1ドットの線です。GDI の Ellipse 関数と同じく、枠の右端と下端のドットは楕円に含まれません。
実行後、システム変数 stat に0が代入されます。
^
楕円の内側は、その時点で画面に選択されているブラシで塗られます。vk_circleGDIB はブラシを選ばず、HSP の color でも塗りの色は変わりません。テスト用の HSP では、作ったばかりの画面では描画色にかかわらず白で塗られ（color や boxf のあとも白のまま）、HSP の circle を p5=0（輪郭だけ）で実行したあとは、内側は塗られず輪郭だけになりました。ほかの命令のあとでどうなるかは確かめていません。好きな色で塗りつぶした楕円を描くときは、HSP の circle を使ってください。
^
画面からはみ出した部分は GDI が切り取ります。パレットモードの画面にも描きます。角の座標は、並べ替えたりせずにそのまま GDI に渡します。
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 160, 120
	vk_circleGDIB 480, 360          // 輪郭は黄色。内側は白（作ったばかりの画面のブラシ）
	redraw 1
	stop
%href
vk_circleBA
vk_circleBB



%index
vk_sin
サインの値を取得
%group
vorlisk 三角関数命令
%prm
p1,p2
p1=変数         : サインの値を代入する整数型の変数
p2=0～11519(0)  : 角度（1/32度単位。2880 = 90度）
%inst
角度 p2 のサインを32768倍した整数を、p1 の変数に代入します。値は-32768～32768で、32768が1.0にあたります。
角度の単位は 1/32度で、90度が2880、360度が11520です。0～11520の外の角度は、11520で割った余りとして扱います（-1は11519と、11521は1と同じです）。
実行後、システム変数 stat に0が代入されます。
^
値は、DLL を読み込んだときに作るテーブル（1周で11520個）から読み出すので、どの環境でも同じ値になります。テーブルにはサインの65536倍の値が、小数点以下を0の側へ切り捨てて入っていて、vk_sin はそれを2で割った値（小数点以下はマイナス側へ丸める）を返します。そのため、ちょうど割り切れるはずの値が1小さくなることがあります。たとえば960（30度）の値は16384ではなく16383です（6720（210度）は-16384のとおりです）。また、負の値は小さいほうへ丸めるので、11519の値は-17ではなく-18です。
^
点 (x, y) から角度 p2 の方向に距離 r だけ離れた点の X 座標は、vk_cos の値を c、vk_sin の値を s として、x + ((c * r) >> 15) で求められます。画面の Y 座標は下へ向かって増えるので、Y 座標を y - ((s * r) >> 15) とすると、角度が増えるにつれて反時計回り（数学のグラフと同じ向き）に、y + ((s * r) >> 15) とすると時計回りに進みます。下のサンプルは y - … を使っています。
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
vorlisk 三角関数命令
%prm
p1,p2
p1=変数         : コサインの値を代入する整数型の変数
p2=0～11519(0)  : 角度（1/32度単位。2880 = 90度）
%inst
角度 p2 のコサインを32768倍した整数を、p1 の変数に代入します。値は-32768～32768で、32768が1.0にあたります。
0～11520の外の角度は、11520で割った余りとして扱います。テーブルと丸め方は vk_sin と同じです。1920（60度）の値は16384、3840（120度）は-16384です。
実行後、システム変数 stat に0が代入されます。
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
vorlisk 当たり判定・距離命令
%prm
p1,p2,p3,p4
p1(0) : 矩形の左上 X 座標
p2(0) : 矩形の左上 Y 座標
p3(0) : 矩形の右下 X 座標
p4(0) : 矩形の右下 Y 座標
%inst
vk_chkcollB で判定するときの基準の矩形を、左上 (p1, p2)、右下 (p3, p4) に設定します。
この矩形は1つだけ記憶され、次に vk_chkcollA を実行するまで変わりません。vk_chkcollA を一度も実行していないときは、点 (0, 0) だけの矩形です。
実行後、システム変数 stat に0が代入されます。
^
矩形は両端の座標を含みます。(0, 0)-(10, 10) は11×11の範囲です。
左上の角を先に指定してください。vorlisk は角を並べ替えません。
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
vorlisk 当たり判定・距離命令
%prm
p1,p2,p3,p4
p1(0) : 矩形の左上 X 座標
p2(0) : 矩形の左上 Y 座標
p3(0) : 矩形の右下 X 座標
p4(0) : 矩形の右下 Y 座標
%inst
左上 (p1, p2)、右下 (p3, p4) の矩形を、vk_chkcollA で設定した基準の矩形と比べます。
実行後、システム変数 stat に判定の結果が代入されます。
^p
  stat=3 : 基準の矩形の内側にある（辺の上も含む。同じ矩形も3）
  stat=1 : 重なっているか接しているが、内側ではない
  stat=0 : 離れている（共通の点がない）
^p
辺や角が接しているだけでも1になります。たとえば基準の矩形が (0, 0)-(10, 10) のとき、(10, 0)-(20, 10) は X=10 の辺を共有しているので1、(11, 0)-(20, 10) は共通の点がないので0です。画面の上ではすき間なく隣り合っていても、座標が重ならなければ0になります。
3になるのは、p1～p4 の矩形が基準の矩形の中に収まるときだけです。逆に、基準の矩形をすっぽり含む大きな矩形は、3ではなく1になります。
座標は、負の値も含めて、整数の全範囲で比べます。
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
vorlisk 当たり判定・距離命令
%prm
p1,p2,p3,p4
p1(0) : 1つ目の点の X 座標
p2(0) : 1つ目の点の Y 座標
p3(0) : 2つ目の点の X 座標
p4(0) : 2つ目の点の Y 座標
%inst
点 (p1, p2) と点 (p3, p4) の距離を256倍して、小数点以下を切り捨てた値を求めます。
実行後、システム変数 stat に、距離の256倍の値が代入されます。
^p
  stat = 256 * sqrt((p3 - p1)^2 + (p4 - p2)^2) の小数点以下を切り捨てた値
^p
ドット単位の距離は stat >> 8（stat / 256）で得られます。(0, 0) と (3, 4) なら stat は1280で、距離は5です。
^
どの2点でも、計算の途中で値があふれたり誤差が出たりすることはなく、結果は正確です。距離がおよそ8388608以上になると、stat は上限の2147483647になります。2点の順番は結果に影響しません。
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
経過時間（ミリ秒）を取得（stat に代入）
%group
vorlisk タイマー命令
%prm
p1
p1(0) : 開始のタイマー値（vk_tickcountB v, 0 で得た値）
%inst
タイマー値 p1 から今までの経過時間を、ミリ秒単位で求めます。p1 には、前に vk_tickcountB v, 0 で得たタイマー値を指定します。
実行後、システム変数 stat に経過時間（ミリ秒）が代入されます。
^
タイマー値は Windows のマルチメディアタイマー（timeGetTime）の値です。タイマー値は約49.7日ごとに0に戻りますが、そのときをはさんでも経過時間は正しく求まります。
^
p1 には、過去のタイマー値だけを指定してください。未来のタイマー値を指定すると、HSP は vorlisk からの結果を、エラー、またはウェイト（待機）の要求として解釈するので、スクリプトがエラー38で止まるか、その場で最大11分ほど止まったままになります。
Windows を起動してから24.8日を過ぎると、p1 が0のとき（省略したときも）に同じことが起きます（タイマー値そのものが2147483647を超えるため）。そうなる可能性があるときは、値を変数に代入する vk_tickcountB を使ってください。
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
経過時間（ミリ秒）を変数に取得
%group
vorlisk タイマー命令
%prm
p1,p2
p1=変数 : 経過時間を代入する整数型の変数
p2(0)   : 開始のタイマー値（0なら現在のタイマー値を得る）
%inst
現在のタイマー値から p2 を引いた値（ミリ秒）を、p1 の変数に代入します。
p2 を0にする（省略する）と、現在のタイマー値そのものが代入されます。この値を取っておき、あとで p2 に指定すると、そこからの経過時間が得られます。
実行後、システム変数 stat に0が代入されます。
^
タイマー値は Windows のマルチメディアタイマー（timeGetTime）の値です。起動から24.8日を過ぎると負の値になり、約49.7日ごとに0に戻りますが、2つのタイマー値の差は、間隔が24.8日までなら正しく求まります。
未来の p2 を指定すると負の値が代入されるだけで、エラーにはなりません。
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
vorlisk デスクトップ命令
%prm
p1,p2
p1(0) : デスクトップ上の X 座標
p2(0) : デスクトップ上の Y 座標
%inst
デスクトップの (p1, p2) を左上とする矩形の画像を、描画先の左上 (0, 0) に取り込みます。
実行後、システム変数 stat に0が代入されます。
^
取り込む大きさは、画面の大きさ（buffer や screen で初期化したサイズ）ではなく、クライアント領域のサイズ（width で設定する大きさ）です。ウィンドウでは、表示されている部分の大きさになります。buffer で作った仮想画面では、先に width で大きさを設定してください。
^
取り込みは GDI（ディスプレイのデバイスコンテキストからの BitBlt）で行います。デスクトップの外にあたる部分に何が入るかは、Windows によって決まります。パレットモードの画面にも取り込みます。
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
vorlisk デスクトップ命令
%prm
p1,p2
p1(0) : デスクトップ上の X 座標
p2(0) : デスクトップ上の Y 座標
%inst
描画先の左上 (0, 0) からの矩形の画像を、GDI でデスクトップの (p1, p2) に描きます。
描く大きさは vk_getdisp と同じく、クライアント領域のサイズです（仮想画面では width で設定します）。
実行後、システム変数 stat に0が代入されます。
^
vorlisk はウィンドウを作らずにデスクトップへ直接描くので、ほかのウィンドウが再描画されると、その部分は上書きされて消えます。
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
