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
vorlisk development team
%note
Include vorlisk.as.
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
vorlisk is a plug-in DLL that works directly on the interpreter's screens: it copies and blends pictures, draws shapes and more. It has 24 commands:
^p
- copies: vk_gcopyA and the nine commands whose names end in gcopyB (the B copies)
- drawing: vk_pset, vk_circleA, vk_circleBA, vk_circleBB, vk_circleGDIB
- sine and cosine: vk_sin, vk_cos
- collision and distance: vk_chkcollA, vk_chkcollB, vk_chklen
- timer: vk_tickcountA, vk_tickcountB
- desktop: vk_getdisp, vk_dispdraw
^p
The nine B copies are the plain copy, screen, additive, alpha, brightness, doubled multiply (the multiply's result times two), AND, OR and invert. gmode 2 makes black transparent.
^
Drawing one sprite:
^p
  1. gsel the screen that holds the sprite
  2. give the sprite's top-left with vk_gcopyA
  3. gsel the destination screen again
  4. set where to draw with pos and the copy mode with gmode
     (0 opaque, 2 black transparent)
  5. copy with vk_gcopyB or another B copy, giving the size
^p
Repeat these steps for every sprite you draw (see the sample below).
^
Installing:
Put vorlisk.as and the DLL beside the script: vorlisk.dll for the 32-bit runtime, vorlisk_64.dll for the 64-bit one (both can be there). To use them from every script, put vorlisk.as into the interpreter's common folder, vorlisk.dll beside hsp3.exe and vorlisk_64.dll beside hsp3_64.exe.
Write #include "vorlisk.as" at the top of the script, and save the script into its folder before you run it: a script not saved yet may not find vorlisk.as or the DLL. The samples in this help are scripts like any other: save them first too.
An executable made from the script needs the DLL beside it: a DLL cannot be packed into the executable, so ship it with the executable. The MIT license then asks you to ship LICENSE (the copyright notice and the license text) with it as well.
For this help, put only one of vorlisk.hs (English) and vorlisk_ja.hs (Japanese) into the interpreter's hsphelp folder; with both, every command is listed twice.
^
The 64-bit runtime:
The 64-bit runtime (hsp3_64.exe) cannot load vorlisk.dll; it uses vorlisk_64.dll, which goes beside the script (or beside hsp3_64.exe). vorlisk.as picks vorlisk_64.dll when __hsp64__ or VORLISK_64 is defined before it, and vorlisk.dll otherwise. There are two cases:
^p
  With hsp3_64.as (the official release's header, meant to make
  the script run in the 64-bit runtime and to define __hsp64__):
  include it first.
	#include "hsp3_64.as"
	#include "vorlisk.as"
  Without hsp3_64.as (the compiled .ax handed to hsp3_64.exe by
  hand): define VORLISK_64 first.
	#define VORLISK_64
	#include "vorlisk.as"
^p
Written after vorlisk.as, hsp3_64.as comes too late: vorlisk.dll stays picked, and the first vorlisk command stops with error 38 ("DLL call failed"). If error 38 comes although hsp3_64.as is first, keep that line and write #define VORLISK_64 under it. Define VORLISK_64 only for the 64-bit runtime: the 32-bit runtime (hsp3.exe) then gives error 38.
What the tests tried: a stand-in hsp3_64.as that only defines __hsp64__, included first, and VORLISK_64 alone, both with the .ax run by hsp3_64.exe; not the official hsp3_64.as. Whether __hsp64__ is defined before vorlisk.as can be checked like this:
^p
	#include "hsp3_64.as"
	#ifdef __hsp64__
		mes "__hsp64__ defined: vorlisk_64.dll"
	#else
		mes "__hsp64__ not defined: vorlisk.dll"
	#endif
^p
The UTF-8 runtime (hsp3utf.exe) is a 32-bit one and uses vorlisk.dll.
The commands, their arguments and their results are the same with either DLL.
^
What every command shares:
The commands that work on a screen take the current screen, the one selected with gsel, and use its current position (pos), copy mode (gmode) and drawing color (color). No screen ID is passed. No vorlisk command changes the screen's settings, its current position included.
An omitted argument is 0: vk_pset alone draws at (0, 0).
After each command the system variable stat holds its result: 1 when a copy was refused, the result of the test for vk_chkcollB (3, 1 or 0), 256 times the distance for vk_chklen, the elapsed milliseconds for vk_tickcountA, and 0 for every other command. After a copy, stat 0 does not mean that anything was drawn: vk_gcopyB lists when nothing is.
vk_sin, vk_cos and vk_tickcountB write a 32-bit integer into the memory of the variable given as p1, without changing its type. Make the variable an integer first (a real or string variable gets no proper value).
A final A or B marks the halves of a pair: vk_gcopyA, vk_chkcollA and vk_circleBA store values that the B halves (the B copies, vk_chkcollB, vk_circleBB and vk_circleGDIB) use. vk_tickcountA and vk_tickcountB are no pair: neither stores anything, and either takes a start tick, which vk_tickcountB v, 0 gives.
vorlisk writes into the screen's memory directly. Draw with redraw 0, and show the result with redraw 1 when you are done.
^
More detail:
A frame loop with its cost, the formulas, the counterparts of the interpreter's gcopy, out-of-range values and edges, what vorlisk was tried with, troubleshooting and declaring the commands yourself (a quoted function name changes the values of stat) are in README.md. README.md does not go into hsphelp: it stays in the folder the archive was unpacked to.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the sprite: black is transparent
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0                          // the window: the copy goes here
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0         // source: screen 1 at (0, 0)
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
Set the copy source screen and position
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : top-left X of the area in the source
p2(0) : top-left Y of the area in the source
%inst
Makes the current screen the copy source, and (p1, p2) the top-left corner of the area to copy from it.
The B copies that follow copy from (p1, p2) of this screen.
After the command, stat is 0.
^
Each B copy leaves other values in the position stored here, values that are no use for the next copy. Call vk_gcopyA again before every B copy: a second copy without it copies from another place.
^
vk_gcopyA remembers which screen is the source, not its picture: what is drawn into the source after vk_gcopyA is copied too. When the source screen is made again (buffer, screen or bgscr on the same ID, or picload initialising it to load an image), call vk_gcopyA again, or a copy can draw wrong pixels or crash the interpreter.
^
With a negative p1 or p2, the part of the area outside the source is not copied, and the rest is drawn moved right or down by as much. With p1 equal to the source's width or more, or p2 equal to its height or more, nothing is drawn and stat is 0. Only vk_scgcopyB refuses the copy instead (stat 1) when p1 is greater than the width or p2 greater than the height.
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
Copy from the stored source
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : width of the area to copy, in pixels (0 or less: nothing drawn)
p2(0) : height of the area to copy, in pixels (0 or less: nothing drawn)
%inst
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen, at its current position.
Source and destination may be the same screen.
After the command, stat is 1 when the copy was refused and 0 otherwise (see below: 0 does not always mean that something was drawn).
^
The destination's gmode decides how the copy draws:
^p
  gmode 0, 1       : plain copy, every pixel is copied
  gmode 2          : transparent copy, black source pixels
                     (R, G and B all 0) are not copied
  gmode 3 or above : nothing is drawn (stat 0)
^p
Black is the only transparent color; it cannot be changed. The other arguments of gmode (the size and the blend rate) are not used.
^
What stat tells, for all nine B copies:
^p
  stat 1: the copy is refused, nothing is drawn
    - vk_gcopyA has not been called yet
    - one of source and destination is a palette screen and the
      other a full-color screen
    - the destination's current position X is greater than its
      width, or Y greater than its height
    - the source screen's own current position lies beyond its
      size in the same way (vk_scgcopyB tests the position given
      to vk_gcopyA instead)
    - a rate that the command refuses (vk_adgcopyB, vk_algcopyB)
  stat 0, nothing drawn
    - gmode 3 or above (except vk_adgcopyB and vk_orgcopyB)
    - p1 or p2 0 or less
    - nothing left once the parts outside the screens are cut
      off (the current position X equal to the width, say)
    - both screens palette screens
    - vk_algcopyB with a negative rate
^p
Mind the source screen's position. mes and print move it down; once it lies below the screen, no copy from it is carried out. Set pos 0, 0 in the source screen.
^
A negative current position of the destination cuts off the part of the area left of or above the screen. The area is cut to fit both screens, so nothing outside either screen is read or written.
^
The copy works from the area's top row down, each row from left to right. Where source and destination areas overlap in one screen, pixels already written are read with their new values: copying a block one row down repeats its first row.
^
After the copy, call vk_gcopyA again before the next one: the stored position has been changed.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the sprite: black is transparent
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // plain copy: the black parts show
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 200, 100 : gmode 2
	vk_gcopyB 64, 64                // transparent copy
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
Copy with the screen blend
%group
vorlisk copy commands
%prm
p1,p2,p3
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
p3(0) : blend rate, 0 to 256 (outside: clamped; 0: no change)
%inst
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen at its current position, by the screen blend. The screen blend only lightens the destination, never darkens it.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^
p3 is the blend rate: 256 gives the full screen blend, 0 changes nothing. A rate below 0 acts as 0, one above 256 as 256. An omitted p3 is 0, which changes nothing.
With s the source value and d the destination value, each of R, G and B becomes (">> 8" divides by 256 and drops the fraction):
^p
  s2  = (s * p3) >> 8
  new = (65536 - (256 - s2) * (256 - d)) >> 8
^p
Worked values: source 200 over destination 100 gives 221 at rate 256 and 160 at rate 128. 128 over 128 gives 192 at rate 256.
^
A source value of 0 leaves the destination as it is, so gmode 2 gives the same picture as gmode 0. gmode 3 or above draws nothing (stat 0).
Unlike the other B copies, vk_scgcopyB tests the position given to vk_gcopyA instead of the source screen's current position: it refuses the copy when that X is greater than the source's width or that Y greater than its height.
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
Copy with additive blending
%group
vorlisk copy commands
%prm
p1,p2,p3
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
p3(0) : blend rate, 1 to 256 (above 256: as 256; 0 or below: refused)
%inst
Multiplies the colors of a p1 x p2 pixel area from the source stored by vk_gcopyA by p3/256 and adds them to the colors of the current screen at its current position. Values above 255 become 255.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = min(255, d + ((s * p3) >> 8))
^p
(s is the source value and d the destination value, for each of R, G and B. At rate 256 the source value is added as it is.)
A rate above 256 acts as 256. A rate of 0 or below is refused (stat 1); an omitted p3 is 0, so the copy is refused.
^
vk_adgcopyB does not look at gmode: it adds in gmode 3 and above too. Black adds nothing, so where the source is black the destination stays as it is, in every gmode.
^
Worked values: 100 + 100 gives 200 at rate 256 and 199 at rate 255; 200 + 100 gives 255 at rate 256.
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
		vk_adgcopyB 64, 64, 96      // where they overlap they add up to white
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
Copy with alpha blending
%group
vorlisk copy commands
%prm
p1,p2,p3
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
p3(0) : blend rate, 1 to 255 (256 and above: plain copy; 0: refused)
%inst
Blends a p1 x p2 pixel area from the source stored by vk_gcopyA into the current screen at its current position, the source weighted by p3/256 and the destination by (256 - p3)/256.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = (s * p3 + d * (256 - p3)) >> 8
^p
(s is the source value and d the destination value, for each of R, G and B.)
Rates 1 to 255 blend. A rate of 256 or more does not blend: it makes the same copy as vk_gcopyB (plain or transparent, by gmode). No rate below 256 reproduces the source exactly (source 255 over destination 0 gives 254 at rate 255).
^
A rate of 0 is refused (stat 1); an omitted p3 is 0, so the copy is refused. A negative rate draws nothing, with stat 0.
^
gmode 2 does not copy black source pixels. In gmode 0 black is blended like any color, so it darkens the destination (to d * (256 - p3) >> 8). gmode 3 or above draws nothing (stat 0).
README.md tells which vorlisk command replaces each gmode of the interpreter's gcopy.
^
Worked values: source 200 over destination 100 gives 150 at rate 128, 125 at 64 and 175 at 192.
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
		vk_algcopyB 64, 64, 64 + cnt * 64   // rates 64, 128, 192, 256 (256 = plain copy)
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
Copy with the brightness changed
%group
vorlisk copy commands
%prm
p1,p2,p3
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
p3(0) : brightness, added to R, G and B: -255 to 255 (outside: clamped)
%inst
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen at its current position, with p3 added to each of R, G and B. A positive p3 brightens, a negative one darkens.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = s + p3 (0 where below 0, 255 where above 255)
^p
(s is the source value.) The destination is not read.
A p3 of 0 (also when omitted) makes the same copy as vk_gcopyB. A value above 255 acts as 255, one below -255 as -255.
^
gmode 2 does not copy black source pixels. In gmode 0 black pixels get p3 added too: with a positive p3 the black parts of a sprite turn grey (p3, p3, p3) (white when p3 is 255 or more), with a negative p3 they stay black. gmode 3 or above draws nothing (stat 0).
^
With the current screen as its own source (vk_gcopyA 0, 0 and pos 0, 0 on the same screen), a negative p3 fades the screen in place.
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
		vk_bcgcopyB 64, 64, cnt * 64 - 128  // -128 to 128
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
Copy with the doubled multiply
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
%inst
Multiplies a p1 x p2 pixel area from the source stored by vk_gcopyA into the current screen at its current position, doubled. Source and destination values are multiplied and divided by 128 (twice the usual multiply blend), so where the source is 128 the destination stays as it is.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = min(255, (s * d) >> 7)
^p
(s is the source value and d the destination value; ">> 7" divides by 128 and drops the fraction.)
A source darker than 128 darkens the destination, a brighter one brightens it up to nearly twice its value. A picture drawn around grey 128 is therefore a light map: its dark parts shade, its bright parts light up.
^
gmode 2 does not copy black source pixels; in gmode 0 black makes the destination black. gmode 3 or above draws nothing (stat 0).
^
Worked values: source 128 with destination 200 gives 200, 64 with 100 gives 50, 255 with 100 gives 199, 255 with 200 gives 255.
%sample
	#include "vorlisk.as"
	buffer 1, 128, 128              // light map: grey 128 leaves the picture as it is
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
Copy with AND
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
%inst
Combines a p1 x p2 pixel area from the source stored by vk_gcopyA with the current screen at its current position by a bitwise AND.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = d and s
^p
Where the source is white the destination stays as it is; where it is black the destination turns black. gmode 2 does not copy black source pixels (the destination stays as it is there). gmode 3 or above draws nothing (stat 0).
^
A mask drawn black on white and put down with vk_andgcopyB in gmode 0 punches a black hole; a sprite drawn on black and put on the same place with vk_orgcopyB then fills it, which draws a sprite without a transparent color (in gmode 2 the black pixels are not copied, so no hole is punched).
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the mask: a black shape on white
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
Copy with OR
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
%inst
Combines a p1 x p2 pixel area from the source stored by vk_gcopyA with the current screen at its current position by a bitwise OR.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = d or s
^p
vk_orgcopyB does not look at gmode: it draws in gmode 3 and above too. ORing black changes nothing, so where the source is black the destination stays as it is, in every gmode.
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
Copy with the colors inverted
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
%inst
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen at its current position, with its colors inverted.
After the command, stat is 1 when the copy was refused and 0 otherwise, as for vk_gcopyB.
^p
  new = 255 - s
^p
The destination is not read. gmode 2 does not copy black source pixels (instead of turning them white, it leaves the destination as it is). gmode 3 or above draws nothing (stat 0).
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 320, 480
	gsel 0 : vk_gcopyA 0, 0         // the window itself is the source
	pos 320, 0 : gmode 0
	redraw 0
	vk_notgcopyB 320, 480           // right half: the left half inverted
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
Draw a point
%group
vorlisk drawing commands
%prm
p1,p2
p1(0) : X of the point
p2(0) : Y of the point
%inst
Sets the point (p1, p2) of the current screen to the current drawing color (set with color).
The point is overwritten, not blended, and the current position does not move. Points outside the screen, and palette screens, are left as they are.
Unlike pset, vk_pset does not use the current position: with p1 and p2 left out it draws at (0, 0).
After the command, stat is 0.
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
Draw a circle around the current position
%group
vorlisk drawing commands
%prm
p1,p2
p1(0) : radius, in pixels (0 or less: nothing drawn)
p2(0) : leave out, or 0 (any other value draws nothing)
%inst
Draws the outline of a circle of radius p1 around the current screen's current position, in the current drawing color. The outline is made of single pixels; the inside is not filled.
Leave p2 out. It is not a fill switch like p5 of circle: any value other than 0 draws nothing. vk_circleA 50 draws a circle of radius 50.
After the command, stat is 0.
^
Points that fall outside the screen are not drawn (nor do they show up anywhere else). A radius of 0 or below, or a palette screen, draws nothing.
^
The points start straight below the centre and go clockwise, at equal angles. Their number grows with the radius, up to the most, 11521, from radius 721 up, so very large circles show gaps between their points. The points' positions are rounded down, so a circle can reach one pixel further to the left and top than to the right and bottom.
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
Set the first corner of an ellipse's box
%group
vorlisk drawing commands
%prm
p1,p2
p1(0) : X of the box's first corner
p2(0) : Y of the box's first corner
%inst
Sets (p1, p2) as the first corner of the box in which vk_circleBB and vk_circleGDIB draw an ellipse.
There is one such corner, not one per screen: selecting another screen with gsel does not change it, only the next vk_circleBA does. Before the first vk_circleBA it is (0, 0).
After the command, stat is 0.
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
Draw an ellipse in a box
%group
vorlisk drawing commands
%prm
p1,p2,p3
p1(0) : X of the box's second corner
p2(0) : Y of the box's second corner
p3(0) : leave out, or 0 (any other value draws nothing)
%inst
Draws the outline of an ellipse in the box between the corner set by vk_circleBA and (p1, p2), in the current drawing color, with single pixels as vk_circleA does.
Leave p3 out: as with p2 of vk_circleA, any value other than 0 draws nothing.
After the command, stat is 0.
^
The centre is half the sum of the two corners and each radius half their difference, both rounded down, so the ellipse reaches both corners: corners (0, 0) and (40, 20) give X 0 to 40 and Y 0 to 20. A small one can stop a pixel short on the right. For a box of odd width or height, given larger corner first, each radius is one greater: corners (5, 5) and then (0, 0) give X -1 to 4 and Y -1 to 5, while (0, 0) and then (5, 5) give X 0 to 3 and Y 0 to 4.
vk_circleGDIB and the interpreter's circle leave out the box's right column and bottom row, so their ellipses in the same box can differ from this one by 1 or 2 pixels.
Both radii 0, or a palette screen, draws nothing; one radius 0 draws a single horizontal or vertical line. Points outside the screen are not drawn.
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
Draw an ellipse through GDI
%group
vorlisk drawing commands
%prm
p1,p2
p1(0) : X of the box's second corner
p2(0) : Y of the box's second corner
%inst
Draws an ellipse through Windows GDI in the box between the corner set by vk_circleBA and (p1, p2). The outline is a 1-pixel line in the current drawing color.
After the command, stat is 0.
^
As with the interpreter's circle, the box's right column and bottom row lie outside the ellipse: corners (0, 0) and (40, 20) give X 0 to 39 and Y 0 to 19, in either order. vk_circleBB reaches both corners (X 0 to 40, Y 0 to 20), so its outline over this ellipse lands a pixel off on the right and bottom, and 2 pixels wider and higher for an odd box given larger corner first.
^
The inside is filled with the brush (the fill's color and pattern) that the screen holds at that moment: vk_circleGDIB sets none, and the interpreter's color does not change it. Under Wine, a screen just made fills white whatever the drawing color, and after the interpreter's circle with p5=0 (outline only) the inside is not filled at all. Windows may differ. For an ellipse filled in a color of your choice, use the interpreter's circle.
^
What lies outside the screen is cut off, and palette screens are drawn on too.
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 160, 120
	vk_circleGDIB 480, 360          // yellow outline; inside, the brush of the moment (white under Wine)
	redraw 1
	stop
%href
vk_circleBA
vk_circleBB
circle



%index
vk_sin
Get the sine of an angle
%group
vorlisk sine and cosine
%prm
p1,p2
p1=variable : integer variable that receives the sine
p2(0)       : angle, in 1/32 degree (2880 = 90 degrees; any value)
%inst
Stores the sine of the angle p2 times 32768, an integer, into the variable p1. The values run from -32768 to 32768; 32768 stands for 1.0.
The angle is in 1/32 degree: 90 degrees is 2880, 360 degrees 11520. Any angle is taken modulo 11520: 11520 is the same as 0, -1 as 11519, 11521 as 1.
After the command, stat is 0.
^
The variable p1 gets a 32-bit integer written into its memory, its type unchanged. Make it an integer first (that is what s = 0 : c = 0 in the sample is for); a real or string variable gets no proper value. An element of an integer array (a(3)) works too.
^
The value comes from a table that the DLL builds with its own code when it loads, the same way on every machine, so it does not depend on the CPU. Its rounding can make a value that should come out even one lower (960, 30 degrees, gives 16383, not 16384), and rounds negative values down (11519 gives -18, not -17).
^
The point at distance r from (x, y) in the direction p2 has the X x + ((c * r) >> 15), with c from vk_cos and s from vk_sin. The screen's Y grows downwards, so with the Y y - ((s * r) >> 15) the point turns counter-clockwise as the angle grows (as in a maths graph), and with y + ((s * r) >> 15) clockwise. The sample below uses y - ...
%sample
	#include "vorlisk.as"
	s = 0 : c = 0
	color 0, 0, 0 : boxf
	color 0, 255, 0
	redraw 0
	repeat 640
		vk_sin s, cnt * 36           // two periods across the window
		vk_pset cnt, 240 - ((s * 200) >> 15)
	loop
	redraw 1
	stop
%href
vk_cos
vk_circleA



%index
vk_cos
Get the cosine of an angle
%group
vorlisk sine and cosine
%prm
p1,p2
p1=variable : integer variable that receives the cosine
p2(0)       : angle, in 1/32 degree (2880 = 90 degrees; any value)
%inst
Stores the cosine of the angle p2 times 32768, an integer, into the variable p1. The values run from -32768 to 32768; 32768 stands for 1.0.
Any angle is taken modulo 11520, as for vk_sin. The table, the rounding and the variable p1 are as for vk_sin: vk_cos gives 16384 for 1920 (60 degrees) and -16384 for 3840 (120 degrees).
After the command, stat is 0.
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
Set the rectangle for collision tests
%group
vorlisk collision and distance
%prm
p1,p2,p3,p4
p1(0) : top-left X of the rectangle
p2(0) : top-left Y of the rectangle
p3(0) : bottom-right X of the rectangle
p4(0) : bottom-right Y of the rectangle
%inst
Sets the rectangle that vk_chkcollB tests against: top-left (p1, p2), bottom-right (p3, p4).
There is one such rectangle; it stays until the next vk_chkcollA. Before the first vk_chkcollA it is the single point (0, 0).
After the command, stat is 0.
^
A rectangle includes both of its corners: (0, 0)-(10, 10) covers 11 x 11 points.
Give the top-left corner first; vorlisk never reorders corners.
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
vorlisk collision and distance
%prm
p1,p2,p3,p4
p1(0) : top-left X of the rectangle
p2(0) : top-left Y of the rectangle
p3(0) : bottom-right X of the rectangle
p4(0) : bottom-right Y of the rectangle
%inst
Tests the rectangle with top-left (p1, p2) and bottom-right (p3, p4) against the rectangle set by vk_chkcollA.
After the command, stat holds the result:
^p
  stat=3 : inside the stored rectangle (edges included; the same rectangle gives 3)
  stat=1 : overlapping or touching it, but not inside
  stat=0 : apart (no point in common)
^p
Edges or corners that only touch give 1. With the stored rectangle (0, 0)-(10, 10), for example, (10, 0)-(20, 10) shares the edge X=10 and gives 1, and (11, 0)-(20, 10) shares no point and gives 0: boxes that sit side by side on the screen without a gap give 0 when their coordinates do not overlap.
Only a rectangle that fits inside the stored one gives 3: a larger rectangle that holds the stored one gives 1, not 3.
Any integer coordinates compare correctly, negative ones included.
^
These results hold when both rectangles are given top-left corner first. With the corners the other way round, the result can differ from what the picture shows; overlapping rectangles can give 0.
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
		if r = 1 : color 255, 255, 0    // overlapping or touching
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
Get the distance between two points
%group
vorlisk collision and distance
%prm
p1,p2,p3,p4
p1(0) : X of the first point
p2(0) : Y of the first point
p3(0) : X of the second point
p4(0) : Y of the second point
%inst
Computes the distance between the points (p1, p2) and (p3, p4), times 256 with the fraction dropped.
After the command, stat holds 256 times the distance:
^p
  stat = 256 times the square root of (the square of p3 - p1
         plus the square of p4 - p2), fraction dropped
^p
The distance in whole pixels is stat >> 8 (stat / 256): from (0, 0) to (3, 4) stat is 1280, a distance of 5.
^
The result is exact for any two points: nothing overflows and no rounding error creeps in on the way. The result is at most 2147483647, which every distance of 8388608 or more gives. The order of the points does not matter.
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
Get the elapsed milliseconds in stat
%group
vorlisk timer
%prm
p1
p1(0) : the start tick (taken earlier with vk_tickcountB v, 0)
%inst
Computes the time elapsed since the tick p1, in milliseconds. For p1 give a tick taken earlier with vk_tickcountB v, 0.
After the command, stat holds the elapsed milliseconds.
^
The tick counts the milliseconds since Windows started. It starts again from 0 every 49.7 days; the elapsed time comes out right across that too, for intervals up to 24.8 days. Under Wine it moved 1 ms at a time; on Windows its steps can be coarser, depending on the system's timer.
^
Give p1 only a tick taken earlier. With a tick later than now, the interpreter takes the result for an error or a wait request: the script stops with error 38, or stands still right there for up to about 11 minutes.
The same happens with p1 0 (the tick itself; also when omitted) while the tick is above 2147483648, in the second half of each 49.7-day round (24.8 to 49.7 days after Windows started, and so on). Take the start tick with vk_tickcountB.
%sample
	#include "vorlisk.as"
	t0 = 0
	vk_tickcountB t0, 0             // the tick now
	wait 50                         // 50 x 10 ms: about half a second
	vk_tickcountA t0
	mes "elapsed: " + stat + " ms"
	stop
%href
vk_tickcountB



%index
vk_tickcountB
Get the elapsed milliseconds in a variable
%group
vorlisk timer
%prm
p1,p2
p1=variable : integer variable that receives the elapsed time
p2(0)       : the start tick (0 gives the tick now)
%inst
Stores the tick now minus p2, in milliseconds, into the variable p1.
With p2 0 (or omitted) it stores the tick itself. Keep that value, give it as p2 later, and you get the time elapsed since.
After the command, stat is 0.
^
The tick is as for vk_tickcountA. The tick itself, stored as an integer, is negative while it is above 2147483647 (in the second half of each 49.7-day round), but the difference of two ticks comes out right for intervals up to 24.8 days.
A p2 later than now just gives a negative value, never an error. The variable p1 is as for vk_sin.
^
To time a frame loop, take t0 with vk_tickcountB t0, 0, run 1000 frames without await, and read vk_tickcountB t, t0: t milliseconds for 1000 frames is t microseconds a frame.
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
Capture the desktop into the screen
%group
vorlisk desktop commands
%prm
p1,p2
p1(0) : X on the desktop
p2(0) : Y on the desktop
%inst
Copies the picture of the desktop rectangle whose top-left corner is (p1, p2) into the current screen at (0, 0).
After the command, stat is 0.
^
The size copied is not the screen's size (as made with buffer or screen) but its client size (the size set with width): for a window, the part that shows. A virtual screen made with buffer has a client size of 0, so nothing is captured, until width sets one: set it first.
^
The copy goes through Windows (GDI). What lands where the rectangle lies beyond the desktop depends on Windows. Palette screens are captured into too.
%sample
	#include "vorlisk.as"
	buffer 1, 320, 240
	width 320, 240                  // the size vk_getdisp copies
	vk_getdisp 0, 0                 // the top-left of the desktop
	gsel 0
	pos 0, 0 : gcopy 1, 0, 0, 320, 240
	stop
%href
vk_dispdraw
width



%index
vk_dispdraw
Draw the screen onto the desktop
%group
vorlisk desktop commands
%prm
p1,p2
p1(0) : X on the desktop
p2(0) : Y on the desktop
%inst
Draws the picture from (0, 0) of the current screen onto the desktop at (p1, p2), through GDI.
The size is the client size, as for vk_getdisp (for a virtual screen, set it with width).
After the command, stat is 0.
^
vorlisk draws onto the desktop directly, without a window of its own, so whatever another window repaints is drawn over and lost.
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
