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
About vorlisk: installing it, the 64-bit runtime, and what all commands share
%group
vorlisk overview
%prm
%inst
vorlisk is a plug-in DLL that copies and blends pictures between HSP's screens, draws points, circles and ellipses, and more. Its 24 commands:
^p
  copies                 : vk_gcopyA and the nine B copies (names ending in gcopyB)
  drawing                : vk_pset, vk_circleA, vk_circleBA, vk_circleBB, vk_circleGDIB
  sine and cosine        : vk_sin, vk_cos
  collision and distance : vk_chkcollA, vk_chkcollB, vk_chklen
  timer                  : vk_tickcountA, vk_tickcountB
  desktop                : vk_getdisp, vk_dispdraw
^p
To draw one sprite:
^p
  1. gsel the screen that holds the sprite
  2. give the sprite's top-left corner with vk_gcopyA
  3. gsel the destination screen again
  4. set where to draw with pos, and the copy mode with gmode
     (0 opaque, 2 black transparent)
  5. copy with vk_gcopyB or another B copy, giving the size
^p
Call vk_gcopyA before every copy, even from the same sprite (see the sample of vk_gcopyA).
^
Installing: put vorlisk.as and the DLL (vorlisk.dll for hsp3.exe and hsp3utf.exe, vorlisk_64.dll for hsp3_64.exe) beside the script, and write #include "vorlisk.as" at its top.
Save the script, or a sample from this help, before you run it.
Put only one of vorlisk.hs and vorlisk_ja.hs in the hsphelp folder.
^
For hsp3_64.exe, begin the script like this:
^p
	#include "hsp3_64.as"   // from the official release
	#define VORLISK_64      // vorlisk.as then picks vorlisk_64.dll
	#include "vorlisk.as"
^p
Define VORLISK_64 only for hsp3_64.exe. In a 32-bit runtime, the first vorlisk command stops with error 38 ("DLL call failed").
^
Draw after redraw 0, and show the result with redraw 1.
stat after each command:
^p
  B copies      : 1 if the copy is refused (not run), 0 otherwise
  vk_chkcollB   : 3, 1 or 0
  vk_chklen     : 256 times the distance
  vk_tickcountA : the elapsed milliseconds
  the others    : 0
^p
See README.md, in the folder you unpacked: "What every command has in common" for the rules all commands share, "The 64-bit runtime" if you have no hsp3_64.as, and the rest for the formulas, edge cases and troubleshooting.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the sprite: a disc on black
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 0, 0, 64, 64
	gsel 0                          // the window: the copy goes here
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0         // source: screen 1 at (0, 0)
	gsel 0 : pos 100, 80 : gmode 2  // where the copy goes; black transparent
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
Makes the current screen the copy source, and (p1, p2) the top-left corner of the area to copy from it. The next B copy copies from there.
stat is set to 0.
^
Call vk_gcopyA again before every B copy. A B copy that is not refused usually changes the stored position.
If the source screen is re-created (buffer, screen, bgscr or celload on its ID, or picload initializing it), call vk_gcopyA again. Otherwise a copy can draw wrong pixels or crash HSP.
See README.md, "Common pitfalls".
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
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
%inst
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen, at its current position.
stat is set to 1 if the copy is refused (not run), and to 0 otherwise.
^
The destination's gmode selects the copy mode:
^p
  gmode 0, 1       : every pixel is copied
  gmode 2          : black source pixels (0, 0, 0) are skipped
  gmode 3 or above : nothing is drawn (stat 0)
^p
This holds for all nine B copies, except that vk_adgcopyB and vk_orgcopyB ignore gmode.
^
A copy is refused (stat 1) when:
^p
  - vk_gcopyA has not been called yet
  - one screen is a palette screen and the other full color
  - the destination's pos X is greater than its width, or Y than its height
  - the source screen's own pos is greater in the same way
    (mes and print move it down, so set pos 0, 0 there;
    vk_scgcopyB tests the position given to vk_gcopyA instead)
  - the rate is refused (vk_adgcopyB: below 1, vk_algcopyB: 0)
^p
stat 0 does not mean that anything was drawn. See README.md, "When a copy draws nothing".
^
Source and destination may be the same screen. But a copy within one screen that goes down, or right on the same rows, onto an overlapping area reads pixels it has just written (README.md, "Fading and scrolling a whole screen").
Call vk_gcopyA again before the next copy.
%sample
	#include "vorlisk.as"
	buffer 1, 64, 64                // the sprite: a disc on black
	color 0, 0, 0 : boxf
	color 255, 160, 0 : circle 4, 4, 60, 60
	color 255, 255, 255 : boxf 24, 24, 40, 40
	gsel 0
	color 40, 60, 120 : boxf
	redraw 0
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 60, 100 : gmode 0
	vk_gcopyB 64, 64                // opaque: black shows too
	gsel 1 : vk_gcopyA 0, 0
	gsel 0 : pos 200, 100 : gmode 2
	vk_gcopyB 64, 64                // black transparent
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
p3(0) : blend rate, 0 to 256 (outside: clamped; 0 and 1 change nothing)
%inst
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen at its current position, with the screen blend, which only lightens.
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^p
  s2  = (s * p3) >> 8
  new = (65536 - (256 - s2) * (256 - d)) >> 8
^p
s is the source value and d the destination value, for each of R, G and B. ">> 8" divides by 256, dropping the fraction. Source 200 over destination 100 gives 221 at rate 256.
A rate of 0 or 1, or an omitted p3, changes nothing.
^
Black changes nothing, so gmode 2 draws the same as gmode 0. In gmode 3 and above nothing is drawn (stat 0). vk_scgcopyB tests the position given to vk_gcopyA, not the source screen's pos.
See README.md, "Copy commands and their formulas".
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
Adds a p1 x p2 pixel area from the source stored by vk_gcopyA, multiplied by p3/256, to the current screen at its current position. Values above 255 become 255.
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^p
  new = min(255, d + ((s * p3) >> 8))
^p
s is the source value and d the destination value, for each of R, G and B. Source 100 over destination 100 gives 200 at rate 256, and 199 at rate 255.
A rate above 256 acts as 256. A rate of 0 or below, or an omitted p3, is refused (stat 1).
^
vk_adgcopyB ignores gmode, so it also adds in gmode 3 and above. Black adds nothing.
See README.md, "Copy commands and their formulas".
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
		vk_adgcopyB 64, 64, 96      // where they overlap, brighter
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
p3(0) : blend rate, 1 to 255 (256 and above: plain copy; 0: refused; negative: nothing drawn)
%inst
Blends a p1 x p2 pixel area from the source stored by vk_gcopyA into the current screen at its current position. The source is weighted by p3/256, and the destination by (256 - p3)/256.
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^p
  new = (s * p3 + d * (256 - p3)) >> 8
^p
s is the source value and d the destination value, for each of R, G and B. Source 200 over destination 100 gives 150 at rate 128.
A rate of 256 or more makes the same copy as vk_gcopyB. A rate of 0, or an omitted p3, is refused (stat 1). A negative rate draws nothing (stat 0).
^
In gmode 2 black source pixels are skipped. In gmode 0 black darkens the destination. In gmode 3 and above nothing is drawn (stat 0).
See README.md, "Replacing HSP's gcopy", for which command replaces each gmode of gcopy.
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
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen at its current position, with p3 added to each of R, G and B. A positive p3 brightens, and a negative one darkens.
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^p
  new = s + p3 (0 where below 0, 255 where above 255)
^p
The destination is not read. A source of 200 with a p3 of 100 gives 255. A p3 of 0 (or an omitted p3) makes the same copy as vk_gcopyB.
^
In gmode 2 black source pixels are skipped. In gmode 0 they get p3 added too, and turn gray for a positive p3. In gmode 3 and above nothing is drawn (stat 0).
To fade a whole screen in place, make it its own source (vk_gcopyA 0, 0 : pos 0, 0 : gmode 0 on that screen) and give a negative p3. See README.md, "Fading and scrolling a whole screen".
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
Copy with the 2x multiply
%group
vorlisk copy commands
%prm
p1,p2
p1(0) : width of the area to copy, in pixels
p2(0) : height of the area to copy, in pixels
%inst
Multiplies the current screen, at its current position, by a p1 x p2 pixel area from the source stored by vk_gcopyA, and doubles the product. A source value of 128 keeps the destination as it is. A darker one darkens it, and a brighter one mostly brightens it (little changes near 128, or over a very dark destination).
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^p
  new = min(255, (s * d) >> 7)
^p
s is the source value and d the destination value. ">> 7" divides by 128, dropping the fraction. 255 with 100 gives 199.
A picture drawn around gray 128 works as a light map.
^
In gmode 2 black source pixels are skipped. In gmode 0 black makes the destination black. In gmode 3 and above nothing is drawn (stat 0).
See README.md, "Copy commands and their formulas".
%sample
	#include "vorlisk.as"
	buffer 1, 128, 128              // light map: gray 128 leaves the picture as it is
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
Combines a p1 x p2 pixel area from the source stored by vk_gcopyA with the current screen at its current position by a bitwise AND (new = d and s).
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^
Where the source is white, the destination stays unchanged. Where it is black, the destination turns black (in gmode 2 black source pixels are skipped). In gmode 3 and above nothing is drawn (stat 0).
A mask drawn black on white and put down with vk_andgcopyB in gmode 0 punches a black hole. A sprite drawn on black and put on the same place with vk_orgcopyB then fills the hole.
See README.md, "Copy modes".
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
Combines a p1 x p2 pixel area from the source stored by vk_gcopyA with the current screen at its current position by a bitwise OR (new = d or s).
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^
vk_orgcopyB ignores gmode, so it also draws in gmode 3 and above. Black changes nothing.
See README.md, "Copy modes".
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
Copies a p1 x p2 pixel area from the source stored by vk_gcopyA to the current screen at its current position, with its colors inverted (new = 255 - s). The destination is not read.
stat is set as for vk_gcopyB: 1 if the copy is refused, 0 otherwise.
^
In gmode 2 black source pixels are skipped instead of turning white. In gmode 3 and above nothing is drawn (stat 0).
See README.md, "Copy modes".
%sample
	#include "vorlisk.as"
	color 255, 200, 0 : boxf 0, 0, 319, 479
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
Sets the pixel (p1, p2) of the current screen to the current drawing color.
stat is set to 0.
^
Unlike pset, vk_pset does not use the current position: with p1 and p2 left out, it draws at (0, 0). Points outside the screen are not drawn, and palette screens are left unchanged.
See README.md, "What every command has in common".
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
p2(0) : mode: leave out, or 0 (any other value draws nothing)
%inst
Draws the outline of a circle of radius p1 around the current position, as single pixels in the current drawing color. The inside is not filled, and points outside the screen are not drawn.
stat is set to 0.
^
Leave p2 out. It is not a fill switch like p5 of circle: any value other than 0 draws nothing.
See README.md, "Circles", for where the points fall.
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
Sets (p1, p2) as the first corner of the box in which vk_circleBB and vk_circleGDIB draw an ellipse. Give the top-left corner here.
stat is set to 0.
^
All screens share this one corner. It stays until the next vk_circleBA, and is (0, 0) before the first call.
See README.md, "Ellipses".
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
p3(0) : mode: leave out, or 0 (any other value draws nothing)
%inst
Draws the outline of an ellipse fitted to the box between the corner set by vk_circleBA and (p1, p2). Like vk_circleA, it draws single pixels in the current drawing color.
stat is set to 0.
^
Leave p3 out: any value other than 0 draws nothing.
Give the top-left corner first. When the corners' X or Y differ by an odd number, the other order makes the ellipse a pixel larger on both sides along that axis, so it sticks out of the box.
vk_circleGDIB and HSP's circle leave out the box's right column and bottom row, so their ellipses in the same box can differ from this one by 1 or 2 pixels. See README.md, "Ellipses" and "The GDI ellipse".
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
Draw an ellipse through GDI
%group
vorlisk drawing commands
%prm
p1,p2
p1(0) : X of the box's second corner
p2(0) : Y of the box's second corner
%inst
Draws an ellipse through Windows GDI in the box between the corner set by vk_circleBA and (p1, p2). As with HSP's circle, the box's right column and bottom row are left out. The outline is a 1-pixel line in the current drawing color.
stat is set to 0.
^
The inside is filled with the brush the screen holds, not with the drawing color: white on a newly made screen, and no fill after circle with p5=0 (both seen under Wine). For an ellipse filled in a color of your choice, use circle.
See README.md, "The GDI ellipse".
%sample
	#include "vorlisk.as"
	color 0, 0, 64 : boxf
	color 255, 255, 0
	redraw 0
	vk_circleBA 40, 120
	vk_circleGDIB 300, 360          // yellow outline, filled white (as seen under Wine)
	circle 0, 0, 0, 0, 0            // from now on no fill
	vk_circleBA 340, 120
	vk_circleGDIB 600, 360          // yellow outline only, on blue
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
Stores the sine of the angle p2, times 32768, in the variable p1, as an integer from -32768 to 32768.
The angle is in 1/32 degree: 90 degrees is 2880, and 360 degrees is 11520. Any angle is taken modulo 11520 (-1 is 11519).
stat is set to 0.
^
Make p1 an integer variable first (s = 0 in the sample). vorlisk writes an integer into it without changing its type.
The point at distance r from (x, y) in the direction p2 is (x + ((c * r) >> 15), y - ((s * r) >> 15)), with c from vk_cos and s from vk_sin. The point turns counter-clockwise on the screen as the angle grows.
Some values are one lower than you may expect: 960 (30 degrees) gives 16383. See README.md, "Sine and cosine".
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
Stores the cosine of the angle p2, times 32768, in the variable p1, as an integer from -32768 to 32768.
The angle and the variable p1 are as for vk_sin. 1920 (60 degrees) gives 16384.
stat is set to 0.
See README.md, "Sine and cosine".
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
Sets the rectangle that vk_chkcollB tests against, from top-left (p1, p2) to bottom-right (p3, p4). Both edges belong to it, so (0, 0)-(10, 10) covers 11 x 11 pixels.
stat is set to 0.
^
Give the top-left corner first: vorlisk never swaps corners.
There is one stored rectangle. It stays until the next vk_chkcollA, and is the single point (0, 0) before the first call.
See README.md, "Collision".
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
Tests the rectangle from (p1, p2) to (p3, p4) against the rectangle set by vk_chkcollA.
stat is set to the result:
^p
  stat=3 : inside the stored rectangle (edges included)
  stat=1 : shares at least one point with it, but is not inside
           (also when it is larger and contains the stored one)
  stat=0 : no point in common
^p
Both rectangles include their edges, so sharing only an edge or a corner gives 1.
Give the top-left corner first. With the corners the other way round, overlapping rectangles can give 0.
See README.md, "Collision".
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
		if r = 1 : color 255, 255, 0    // overlapping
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
Computes the distance between the points (p1, p2) and (p3, p4).
stat is set to 256 times the distance, with the fraction dropped. stat >> 8 is the distance in whole pixels. From (0, 0) to (3, 4), stat is 1280: a distance of 5.
^
A distance of 8388608 or more gives 2147483647. See README.md, "Distance".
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
p1    : the start tick count, taken earlier with vk_tickcountB v, 0 (do not leave out)
%inst
Computes the milliseconds elapsed since the tick count p1.
stat is set to the elapsed milliseconds.
^
Give p1 a tick count taken earlier with vk_tickcountB v, 0. A p1 later than now, or 24.9 to 49.7 days ago (p1 0 in the second half of the cycle included), makes the elapsed time negative: the script then stops with error 38, or waits for up to about 11 minutes. README.md, "Timer", lists the cases.
%sample
	#include "vorlisk.as"
	t0 = 0
	vk_tickcountB t0, 0             // the current tick count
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
p2(0)       : the start tick count (0 gives the current tick count)
%inst
Stores the current tick count (the milliseconds since Windows started) minus p2 in the variable p1. With p2 0 (or omitted) it stores the tick count itself. Keep that value, and give it later as p2 to get the time elapsed since then.
stat is set to 0.
^
The value can be negative (see README.md, "Timer"). A p2 later than now gives a negative value, never an error.
Make p1 an integer variable first, as for vk_sin.
To time a loop, run it many times between two vk_tickcountB calls, without await, so that the run lasts several hundred milliseconds. See README.md, "What a frame costs".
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
Copies the desktop rectangle whose top-left corner is (p1, p2) into the current screen at (0, 0), through GDI.
stat is set to 0.
^
The size is the screen's client size: for a window, the size of its inside as shown; for a buffer, its size, or a smaller one set with width. After picload initializes a buffer (its modes 0 and 2), the size is 0, and nothing is copied until width sets a size.
See README.md, "Desktop".
%sample
	#include "vorlisk.as"
	buffer 1, 320, 240              // vk_getdisp copies 320 x 240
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
Draws the picture of the current screen, from its (0, 0), onto the desktop at (p1, p2), through GDI. The size is the screen's client size, as for vk_getdisp.
stat is set to 0.
^
vorlisk draws onto the desktop directly, without a window of its own. Wherever another window repaints itself, vorlisk's picture is painted over and lost.
See README.md, "Desktop".
%sample
	#include "vorlisk.as"
	buffer 1, 200, 100
	color 255, 0, 0 : boxf
	color 255, 255, 255 : pos 10, 40 : mes "drawn on the desktop"
	vk_dispdraw 100, 100
	stop
%href
vk_getdisp
width
