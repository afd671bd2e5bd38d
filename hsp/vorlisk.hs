;
; vorlisk.hs - help source for the HSP help browser (English)
; Lines that begin with ";" are comments.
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
Include vorlisk.as (#include "vorlisk.as") and keep vorlisk.dll (vorlisk_64.dll for the 64-bit runtime) beside the script.
%type
Extension commands
%port
Win



%index
vorlisk
About vorlisk: installing it, and the 64-bit runtime
%group
vorlisk overview
%prm
%inst
vorlisk is a plug-in DLL with 24 commands: they copy and blend rectangles between the interpreter's screens, plot points, circles and ellipses, test rectangles for collision, give the distance between two points, read sine and cosine tables and a millisecond timer, and move pixels to and from the desktop.
^
Installing: keep vorlisk.dll and vorlisk.as beside the script, or put vorlisk.as into the interpreter's common folder and vorlisk.dll beside hsp3.exe. Write #include "vorlisk.as" at the top of the script. An executable made from the script needs vorlisk.dll beside it: a DLL cannot go into the executable's packed data. Put only one of vorlisk.hs and vorlisk_ja.hs into the hsphelp folder; with both, the help shows every command twice.
^
The 64-bit runtime (hsp3_64.exe) cannot load vorlisk.dll. Keep vorlisk_64.dll in the same places as well, and start the script with the runtime's header, before vorlisk.as:
^p
	#include "hsp3_64.as"
	#include "vorlisk.as"
^p
hsp3_64.as defines __hsp64__, from which vorlisk.as picks vorlisk_64.dll. Included after vorlisk.as, it comes too late: vorlisk.dll stays picked, and the first command stops with error 38. Without hsp3_64.as, write #define VORLISK_64 above #include "vorlisk.as". The commands, their arguments and their results are the same with either DLL.
^
The commands that work on a buffer take the current buffer, the one selected with gsel, and use its pos, gmode and color. Each command reports in stat: 1 when a copy is refused, the result of vk_chkcollB, vk_chklen and vk_tickcountA, 0 otherwise. Draw with redraw 0 and show the result with redraw 1.
^
For those who write their own declarations: vorlisk.as declares each command as #func global vk_gcopyB vk_gcopyB $2. The unquoted name makes the compiler call the export _vk_gcopyB@16 and the runtime take the result the old way, as stat. A quoted name with a type number ($0, $1, $2) is taken the old way too; only a quoted name with named types (int, var, ...) would put the raw result (-1 for 1) in stat. vorlisk_64.dll also exports each command under its bare name as well (vk_gcopyB beside _vk_gcopyB@16), as a precaution for a compiler that would not decorate the name; vorlisk.as also honours _HSP64, as a precaution for a compiler that would define it (the interpreter's compiler always decorates an unquoted name and defines no _HSP64).
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the sprite: black is transparent
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0                          // the window: the destination
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0         // source: buffer 1, from (0, 0)
	gsel 0 : pos 100, 80 : gmode 2  // where the copy goes, and the copy mode
	vk_algcopyB 64, 64, 128         // a half-transparent sprite
	redraw 1
	stop
%href
vk_gcopyA
vk_gcopyB
gsel
redraw



%index
vk_gcopyA
Store the copy source
%group
vorlisk copy commands
%prm
sx, sy
sx, sy : top-left pixel of the window in the source buffer
%inst
Stores the current buffer (the one selected with gsel) as the copy source, and (sx, sy) as the top-left pixel of the window to take from it. It then returns with stat 0; nothing is read or checked yet.
^
The nine B copies (vk_gcopyB, vk_scgcopyB, vk_adgcopyB, vk_algcopyB, vk_bcgcopyB, vk_hlgcopyB, vk_andgcopyB, vk_orgcopyB, vk_notgcopyB) take their pixels from this source. They read the source buffer's size and pixels at their own call, so drawing into the source after vk_gcopyA is seen.
^
Call vk_gcopyA again before every B copy. Each B copy rewrites the stored origin into an internal form (three times sx, and the source's height - 1 - sy), so a second B copy without a new vk_gcopyA takes its pixels from elsewhere.
^
Re-creating the source buffer (buffer, screen or bgscr on the same id, or picload into it) frees the record that vk_gcopyA stored. Call vk_gcopyA again after that.
^
A negative origin is clipped: the columns left of the source and the rows above it are dropped, and the window moves right and down in the destination by as many pixels. An origin beyond the source's right or bottom edge gives an empty copy (stat 0); vk_scgcopyB refuses it with stat 1.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	repeat 4
		gsel 1 : vk_gcopyA 0, 0     // again before every copy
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
Copy a window from the stored source
%group
vorlisk copy commands
%prm
w, h
w, h : width and height of the window in pixels
%inst
Copies a w x h window from the source stored by vk_gcopyA into the current buffer, with its top-left pixel at the current buffer's pos. Source and destination may be the same buffer.
^
The copy mode is the destination's gmode:
^p
  gmode 1 or below : opaque, every pixel is copied
  gmode 2          : black source pixels (0, 0, 0) are skipped
  gmode 3 or above : nothing is drawn, stat 0
^p
Rules shared by all nine B copies:
^p
  stat 1, nothing drawn, stored origin unchanged, when
    - no vk_gcopyA has been called yet,
    - source and destination differ in palette mode,
    - the destination's pos x is greater than its width,
      or pos y greater than its height,
    - the source buffer's own pos x is greater than its width,
      or pos y greater than its height (vk_scgcopyB tests the
      stored origin instead).
  stat 0 in every other case.
^p
The last refusal catches scripts out: mes and print move the source buffer's pos down, and once it lies below the buffer every copy from it is refused. Set pos 0, 0 in the source buffer before copying.
^
A negative pos cuts off the part of the window above and left of the destination. The window is clipped to both buffers; a width or height of 0 or below draws nothing. Palette buffers are never drawn into: a copy between two palette buffers draws nothing and returns stat 0.
^
Rows are worked from the window's top row down, each from left to right. When the window overlaps itself in one buffer, a pixel already written is read with its new value: copying a block one row down repeats its first row.
^
After the copy the stored origin holds an internal form; call vk_gcopyA again before the next copy.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the sprite, black = transparent
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // opaque: the black square shows
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 200, 100 : gmode 2
	vk_gcopyB 64, 64                // transparent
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
Screen blend copy
%group
vorlisk copy commands
%prm
w, h, rate
w, h : width and height of the window in pixels
rate : strength of the source in 256ths, 0 to 256
%inst
Copies a w x h window from the stored source onto the current buffer at its pos by the screen blend, which only lightens. For each of the three bytes of a pixel, with s the source byte and d the destination byte:
^p
  s2  = (s * rate) >> 8
  new = (65536 - (256 - s2) * (256 - d)) >> 8
^p
rate 256 is the full screen blend, 0 changes nothing; a rate below 0 acts as 0 and one above 256 as 256. A black source byte leaves the destination byte as it is, so gmode 2 gives the same picture as gmode 0.
^
Worked values: 200 over 100 gives 221 at rate 256, 160 at 128; 128 over 128 gives 192.
^
gmode 3 or above: nothing drawn, stat 0. stat 1 when the call is refused: as for vk_gcopyB, except that vk_scgcopyB tests the stored origin instead of the source buffer's pos (origin x greater than the source's width, or origin y greater than its height, is refused).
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
		vk_scgcopyB 64, 64, 64 + cnt * 64   // rates 64, 128, 192, 256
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
Additive copy
%group
vorlisk copy commands
%prm
w, h, rate
w, h : width and height of the window in pixels
rate : strength of the source in 256ths, 1 to 256
%inst
Adds a w x h window of the stored source, scaled by rate, to the current buffer at its pos. Each byte is held at 255:
^p
  new = min(255, d + ((s * rate) >> 8))      rate 1 to 255
  new = min(255, d + s)                      rate 256
^p
A rate above 256 acts as 256. A rate of 0 or below is refused: stat 1, nothing drawn.
^
vk_adgcopyB does not look at gmode: it adds in every copy mode, gmode 3 and above included. Black adds nothing, so the copy is always transparent where the source is black.
^
Worked values: 100 + 100 gives 200 at rate 256, 199 at rate 255; 200 + 100 gives 255.
^
Other refusals (stat 1) as for vk_gcopyB.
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
		vk_adgcopyB 64, 64, 96      // overlapping sparks add up to white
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
Alpha blend copy
%group
vorlisk copy commands
%prm
w, h, rate
w, h : width and height of the window in pixels
rate : weight of the source in 256ths, 1 to 256
%inst
Mixes a w x h window of the stored source into the current buffer at its pos, the source weighted by rate and the destination by 256 - rate:
^p
  new = (s * rate + d * (256 - rate)) >> 8
^p
rate 1 to 255 blends. A rate of 256 or more hands the whole call to vk_gcopyB: a plain copy, opaque or transparent by gmode. No rate below 256 reproduces the source exactly (255 over 0 gives 254 at rate 255).
^
A rate of 0 is refused with stat 1. A negative rate draws nothing and returns stat 0; the stored origin is left as it was.
^
gmode 2 skips black source pixels; in gmode 0 a black source pixel darkens the destination to d * (256 - rate) >> 8. gmode 3 or above: nothing drawn, stat 0. Other refusals (stat 1) as for vk_gcopyB.
^
Worked values: 200 over 100 gives 150 at rate 128, 125 at 64, 175 at 192.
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
		vk_algcopyB 64, 64, 64 + cnt * 64   // 64, 128, 192, 256 (= plain copy)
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
Brightness copy
%group
vorlisk copy commands
%prm
w, h, amount
w, h   : width and height of the window in pixels
amount : value added to every source byte, -255 to 255
%inst
Copies a w x h window of the stored source onto the current buffer at its pos with amount added to each of the three bytes of every pixel, held to 0..255:
^p
  new = s + amount, held to 0..255
^p
The destination is not read. An amount of 0 hands the whole call to vk_gcopyB. An amount above 255 acts as 255, one below -255 as -255.
^
gmode 2 skips black source pixels. In gmode 0 a black source pixel is brightened too: with a positive amount the black parts of a sprite become grey (amount, amount, amount), with a negative amount they stay black. gmode 3 or above: nothing drawn, stat 0. Refusals (stat 1) as for vk_gcopyB.
^
Worked values: 200 + 50 gives 250, 200 + 100 gives 255, 10 - 50 gives 0.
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
		vk_bcgcopyB 64, 64, cnt * 64 - 128  // -128 .. 128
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
Multiply copy
%group
vorlisk copy commands
%prm
w, h
w, h : width and height of the window in pixels
%inst
Multiplies a w x h window of the stored source into the current buffer at its pos, with a gain of two:
^p
  new = min(255, (s * d) >> 7)
^p
A source byte of 128 leaves the destination byte unchanged, a darker one darkens it, a brighter one brightens it up to nearly twice its value. A mid-grey picture is therefore a light map: shadows below 128, highlights above.
^
gmode 2 skips black source pixels; in gmode 0 black makes the destination black. gmode 3 or above: nothing drawn, stat 0. Refusals (stat 1) as for vk_gcopyB.
^
Worked values: 128 x 200 gives 200, 64 x 100 gives 50, 255 x 100 gives 199, 255 x 200 gives 255.
%sample
	#include "vorlisk.as"
	buffer 1, 128, 128              // light map: grey 128 is neutral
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
Bitwise AND copy
%group
vorlisk copy commands
%prm
w, h
w, h : width and height of the window in pixels
%inst
ANDs a w x h window of the stored source into the current buffer at its pos, byte by byte:
^p
  new = d and s
^p
White keeps the destination, black clears it. gmode 2 skips black source pixels (so they keep the destination too); gmode 3 or above: nothing drawn, stat 0. Refusals (stat 1) as for vk_gcopyB.
^
AND with a black-on-white mask followed by OR of a black-surrounded sprite is the classic two-pass sprite.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // mask: black shape on white
	color 255, 255, 255 : boxf
	color 0, 0, 0 : circle 0, 0, 64, 64
	gsel 0
	color 200, 200, 80 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 100, 100 : gmode 0
	vk_andgcopyB 64, 64             // punches a black hole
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
Bitwise OR copy
%group
vorlisk copy commands
%prm
w, h
w, h : width and height of the window in pixels
%inst
ORs a w x h window of the stored source into the current buffer at its pos, byte by byte:
^p
  new = d or s
^p
vk_orgcopyB does not look at gmode: it draws in every copy mode, gmode 3 and above included. Black ORs nothing, so black source pixels always keep the destination. Refusals (stat 1) as for vk_gcopyB.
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
	vk_orgcopyB 64, 64              // red or blue = magenta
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
Inverted copy
%group
vorlisk copy commands
%prm
w, h
w, h : width and height of the window in pixels
%inst
Writes the bitwise complement of a w x h window of the stored source into the current buffer at its pos:
^p
  new = 255 - s
^p
The destination is not read. gmode 2 skips black source pixels (instead of turning them white); gmode 3 or above: nothing drawn, stat 0. Refusals (stat 1) as for vk_gcopyB.
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 320, 480
	gsel 0 : vk_gcopyA 0, 0         // the window itself is the source
	pos 320, 0 : gmode 0
	redraw 0
	vk_notgcopyB 320, 480           // right half: the negative of the left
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
Plot one pixel
%group
vorlisk drawing commands
%prm
x, y
x, y : the pixel's position
%inst
Sets the pixel (x, y) of the current buffer to the current color (color). The pixel is overwritten, not blended, and pos does not move. A point outside the buffer, or any point on a palette buffer, is skipped. stat 0.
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
Circle outline around pos
%group
vorlisk drawing commands
%prm
r, mode
r    : radius in pixels, 1 or more
mode : 0 draws; any other value draws nothing
%inst
Plots the outline of a circle of radius r around the current buffer's pos, in the current color, one pixel at each point taken from the module's sine and cosine tables. Points outside the buffer are skipped (never wrapped into the next row); palette buffers are not drawn. A radius of 0 or below draws nothing. stat 0.
^
The number of points grows with the radius in powers of two, from 12 points for radius 1 up to 11521 points for radius 721 to 1440. Larger circles keep 11521 points, so very large ones show gaps; a circle larger than the buffer is fine, its points outside it are skipped.
^
The point offsets are rounded down, so the circle reaches one pixel further to the left and top than to the right and bottom: at 45 degrees a radius of 10 gives +7 one way and -8 the other.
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
Store the first corner of an ellipse box
%group
vorlisk drawing commands
%prm
x, y
x, y : first corner of the box
%inst
Stores (x, y) as the first corner of the box that vk_circleBB and vk_circleGDIB draw an ellipse in. The corner belongs to no buffer; it holds until the next vk_circleBA, and is (0, 0) before the first one. stat 0.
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
Ellipse outline in a box
%group
vorlisk drawing commands
%prm
x, y, mode
x, y : second corner of the box
mode : 0 draws; any other value draws nothing
%inst
Plots the outline of the ellipse inscribed in the box between the corner stored by vk_circleBA and (x, y), in the current color, as vk_circleA plots a circle. stat 0.
^
The centre is half the sum of the corners and each half-axis the magnitude of half their difference, both rounded down. For a box of odd width or height the order of the corners therefore matters by one pixel: the box from x = 0 to 5 gives a half-axis of 2, the same box from 5 to 0 gives 3. Both half-axes 0 draws nothing. Points outside the buffer are skipped; palette buffers are not drawn.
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
Ellipse through GDI
%group
vorlisk drawing commands
%prm
x, y
x, y : second corner of the box
%inst
Draws an ellipse through Windows GDI on the current buffer, in the box between the corner stored by vk_circleBA and (x, y), as GDI's Ellipse draws it (the box's right and bottom edge lie outside). The outline is a solid 1-pixel pen in the current color. stat 0.
^
The inside is filled with whatever brush the buffer's device context holds: vk_circleGDIB selects none. On a fresh buffer that is the default white brush, and what the script drew before may have changed it, so the fill depends on the script's history.
^
GDI clips to the buffer and draws on palette buffers too. The corners are passed to GDI unchanged.
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 160, 120
	vk_circleGDIB 480, 360          // yellow outline, filled by the DC's brush
	redraw 1
	stop
%href
vk_circleBA
vk_circleBB



%index
vk_sin
Sine from the table
%group
vorlisk math commands
%prm
v, angle
v     : integer variable that receives the sine
angle : angle in 1/32 degree (2880 = 90 degrees, 11520 = 360 degrees)
%inst
Stores the sine of angle into the variable v, in fixed point with 15 fractional bits: 32768 stands for 1.0, and the values run from -32768 to 32768. stat 0.
^
The value comes from a table of 11520 entries to the turn, built when the module loads and identical on every Windows version. An angle outside 0 to 11520 is taken modulo 11520 (-1 is 11519, 11521 is 1).
^
The table holds the sine times 65536 rounded toward zero, halved rounding down, so whole values can come out one lower: vk_sin of 960 (30 degrees) gives 16383, of 6720 (210 degrees) -16384.
^
A point at distance r in direction angle lies at x + ((c * r) >> 15), y + ((s * r) >> 15), with c from vk_cos and s from vk_sin.
%sample
	#include "vorlisk.as"
	s = 0 : c = 0
	color 0, 0, 0 : boxf
	color 0, 255, 0
	redraw 0
	repeat 640
		vk_sin s, cnt * 36           // two turns across the window
		vk_pset cnt, 240 - ((s * 200) >> 15)
	loop
	redraw 1
	stop
%href
vk_cos
vk_circleA



%index
vk_cos
Cosine from the table
%group
vorlisk math commands
%prm
v, angle
v     : integer variable that receives the cosine
angle : angle in 1/32 degree (2880 = 90 degrees, 11520 = 360 degrees)
%inst
Stores the cosine of angle into the variable v, in fixed point with 15 fractional bits: 32768 stands for 1.0. stat 0. An angle outside 0 to 11520 is taken modulo 11520. See vk_sin for the table and its rounding: vk_cos of 1920 (60 degrees) gives 16384, of 3840 (120 degrees) -16384.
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
Store the rectangle to test against
%group
vorlisk math commands
%prm
x1, y1, x2, y2
x1, y1 : top-left corner
x2, y2 : bottom-right corner
%inst
Stores the rectangle (x1, y1)-(x2, y2) for vk_chkcollB, which tests other rectangles against it. The rectangle belongs to no buffer and holds until the next vk_chkcollA; before the first one it is the single point (0, 0). stat 0.
^
Rectangles include both corners: (0, 0)-(10, 10) covers 11 x 11 points. Give the top-left corner first; the module never reorders corners.
%sample
	#include "vorlisk.as"
	vk_chkcollA 100, 100, 200, 200
	vk_chkcollB 150, 150, 250, 250
	mes "stat = " + stat + " (1: overlapping)"
	stop
%href
vk_chkcollB
vk_chklen



%index
vk_chkcollB
Test a rectangle against the stored one
%group
vorlisk math commands
%prm
x1, y1, x2, y2
x1, y1 : top-left corner
x2, y2 : bottom-right corner
%inst
Tests the rectangle (x1, y1)-(x2, y2) against the one stored by vk_chkcollA and reports the result in stat:
^p
  stat 3 : inside the stored rectangle (edges included; identical counts)
  stat 1 : touching or overlapping it, not inside
  stat 0 : apart, with a gap of at least one unit along x or y
^p
Edges that only touch count as overlapping. Containment is one-sided: a tested rectangle that holds the stored one gives 1, not 3. Coordinates compare as signed integers over their whole range.
^
The results above hold when both rectangles are given top-left corner first. With swapped corners the result follows the module's fixed order of comparisons and need not match the area between the corners.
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
		color 255, 0, 0                 // apart
		if r = 1 : color 255, 255, 0    // touching or overlapping
		if r = 3 : color 0, 255, 0      // inside
		boxf x, 220, x + 60, 260
		redraw 1
		await 16
	loop
%href
vk_chkcollA
vk_chklen



%index
vk_chklen
Distance between two points
%group
vorlisk math commands
%prm
x1, y1, x2, y2
x1, y1 : first point
x2, y2 : second point
%inst
Reports the distance between (x1, y1) and (x2, y2) times 256, rounded down, in stat:
^p
  stat = floor(256 * sqrt((x2 - x1)^2 + (y2 - y1)^2))
^p
The result is exact for any two points: the differences, their squares and the root are computed without overflow or rounding error. The result is held at 2147483647, which a distance of about 8388608 reaches. The order of the points does not matter.
^
The distance in whole pixels is stat >> 8: (0, 0) to (3, 4) gives 1280, that is 5.0.
%sample
	#include "vorlisk.as"
	vk_chklen 0, 0, 3, 4
	mes "distance * 256 = " + stat      // 1280
	vk_chklen 0, 0, 1, 1
	mes "sqrt 2 * 256 = " + stat        // 362
	stop
%href
vk_chkcollB



%index
vk_tickcountA
Milliseconds since a start value, in stat
%group
vorlisk math commands
%prm
start
start : tick from an earlier vk_tickcountB v, 0
%inst
Reports in stat the milliseconds elapsed since start, the Windows multimedia timer (timeGetTime) minus start, with 32-bit wrap-around, so intervals across the timer's wrap every 49.7 days come out right.
^
Only for start values in the past. The module returns start - now, and a positive result is an error to the interpreter (or a wait request when bit 16 or 17 is set): a start value in the future, or start 0 once Windows has been running for more than 24.8 days (the tick itself is then above 2147483647), stops the script. Use vk_tickcountB, which stores the value in a variable, wherever that can happen.
%sample
	#include "vorlisk.as"
	t0 = 0
	vk_tickcountB t0, 0             // the tick now
	wait 50
	vk_tickcountA t0
	mes "elapsed: " + stat + " ms"
	stop
%href
vk_tickcountB



%index
vk_tickcountB
Milliseconds since a start value, in a variable
%group
vorlisk math commands
%prm
v, start
v     : integer variable that receives the value
start : start value; 0 gives the tick itself
%inst
Stores the Windows multimedia timer (timeGetTime) minus start into the variable v, in milliseconds with 32-bit wrap-around. stat 0.
^
With start 0 it stores the tick itself, which turns negative after 24.8 days of uptime; differences of ticks stay right across that and across the timer's wrap every 49.7 days, for intervals up to 24.8 days. A start value in the future gives a negative value, never an error.
%sample
	#include "vorlisk.as"
	t0 = 0 : t = 0
	vk_tickcountB t0, 0
	repeat
		vk_tickcountB t, t0
		redraw 0
		color 255, 255, 255 : boxf
		color 0, 0, 0 : pos 10, 10
		mes "" + t + " ms since start"
		redraw 1
		await 16
	loop
%href
vk_tickcountA



%index
vk_getdisp
Copy the desktop into the buffer
%group
vorlisk desktop commands
%prm
x, y
x, y : top-left corner of the desktop rectangle, in screen pixels
%inst
Copies a rectangle of the Windows desktop, taken at (x, y), into the top-left corner of the current buffer, through GDI (BitBlt of a display device context). stat 0.
^
The size is the buffer's window size, not its buffer size: for a window that is its client size; for a buffer made with buffer, set it with the width command first. What lies beyond the screen is whatever Windows yields there. The buffer's palette mode is not looked at.
%sample
	#include "vorlisk.as"
	buffer 1, 320, 240
	width 320, 240                  // the size vk_getdisp transfers
	vk_getdisp 0, 0                 // the top-left of the desktop
	gsel 0
	pos 0, 0 : gcopy 1, 0, 0, 320, 240
	stop
%href
vk_dispdraw
width



%index
vk_dispdraw
Draw the buffer onto the desktop
%group
vorlisk desktop commands
%prm
x, y
x, y : top-left corner of the desktop rectangle, in screen pixels
%inst
Copies the top-left rectangle of the current buffer onto the Windows desktop at (x, y), through GDI, without a window of its own. Other windows draw over it when they repaint. stat 0.
^
The size is the buffer's window size, as for vk_getdisp (for a buffer, set it with width).
%sample
	#include "vorlisk.as"
	buffer 1, 200, 100
	width 200, 100
	color 255, 0, 0 : boxf
	color 255, 255, 255 : pos 10, 40 : mes "drawn on the desktop"
	vk_dispdraw 100, 100
	stop
%href
vk_getdisp
width
