;
; vorlisk.as - script header for vorlisk.dll and vorlisk_64.dll
;
; Installing:
;   Put this file and vorlisk.dll in your script's folder, and write
;   #include "vorlisk.as"  at the top of the script. vorlisk.dll is for the
;   32-bit runtimes, hsp3.exe and hsp3utf.exe. To use it in every script,
;   put this file in HSP's common folder and vorlisk.dll beside hsp3.exe.
;
; The 64-bit runtime:
;   hsp3_64.exe needs vorlisk_64.dll in the same places. This header picks
;   it when VORLISK_64 or __hsp64__ (or, as a precaution, _HSP64) is
;   defined above it, and vorlisk.dll otherwise. A script for hsp3_64.exe begins like this:
;     #include "hsp3_64.as"
;     #define VORLISK_64
;     #include "vorlisk.as"
;   The first line is the official release's header for hsp3_64.exe. Leave
;   it out when you hand the compiled .ax to hsp3_64.exe yourself. Define
;   VORLISK_64 only for hsp3_64.exe: in a 32-bit runtime the first command
;   stops with error 38. The commands, their arguments and their results
;   are the same with either DLL.
;
; How the commands work:
;   Every command is an old-style DLL command: the script gets its result
;   in stat. The sections marked "current screen" below list the commands
;   that work on the current screen: the one last selected with gsel, or
;   last created with screen, buffer or bgscr. No argument names it.
;   The B copies draw at its pos and use its gmode (vk_adgcopyB and
;   vk_orgcopyB ignore gmode). The drawing commands use its color, and
;   vk_circleA uses its pos as the center.
;
; Before you start:
; - Call vk_gcopyA before every B copy: a B copy that is not refused
;   usually changes the stored source position.
; - Re-creating the source screen (buffer, screen, bgscr or celload on its
;   ID, or picload initializing it) throws away what vk_gcopyA stored, so
;   call vk_gcopyA again after that.
; - gmode 0 or 1: opaque copy. gmode 2: black (0,0,0) source pixels are
;   skipped. gmode 3 and above: the B copies draw nothing (stat 0), except
;   vk_adgcopyB and vk_orgcopyB.
; - A B copy sets stat to 1 when it refuses the copy (does not run it):
;     * no vk_gcopyA yet
;     * one screen is a palette screen and the other full color
;     * the destination's pos X is greater than its width, or Y than its
;       height
;     * the source screen's own pos is past its size (vk_scgcopyB tests
;       the position given to vk_gcopyA instead)
;     * vk_adgcopyB with a rate below 1, or vk_algcopyB with rate 0
;   stat 0 does not mean that anything was drawn (README.md, "When a copy
;   draws nothing", lists the cases).
; - Give vk_tickcountA only a start tick count taken earlier with
;   vk_tickcountB t0, 0. A later start, one 24.9 to 49.7 days ago, or 0 in
;   the second half of each 49.7-day cycle of the tick count stops the
;   script with error 38 or makes it wait.
;

#ifndef __vorlisk_as__
#define __vorlisk_as__

; Which DLL: vorlisk_64.dll for the 64-bit runtime, vorlisk.dll otherwise.
; #uselib names the DLL for every #func line after it. _HSP64 also counts, as
; a precaution: HSP's compiler defines no such name, but if one did, it
; would mean the 64-bit runtime.
#ifdef _HSP64
#define __vorlisk_64__
#endif
#ifdef __hsp64__
#ifndef __vorlisk_64__
#define __vorlisk_64__
#endif
#endif
#ifdef VORLISK_64
#ifndef __vorlisk_64__
#define __vorlisk_64__
#endif
#endif

#ifdef __vorlisk_64__
#uselib "vorlisk_64.dll"
#else
#uselib "vorlisk.dll"
#endif

; Each #func names its export without quotes. The compiler turns it into
; the decorated name _vk_<name>@16, and the runtime handles the result the
; old-style way: stat is the returned value negated, and a positive return
; is an error or a wait. A quoted name with a type number ($0, $1, $2) is
; also handled the old-style way. Only a quoted name with named types (int,
; var, ...) would put the raw result in stat. vorlisk_64.dll also exports
; the bare vk_<name>, as a precaution for a compiler that does not decorate
; the name. vorlisk.dll exports only the decorated names.

; --- copy source: current screen -------------------------------------------

; vk_gcopyA sx, sy          makes the current screen the source, and (sx, sy)
;                           the top-left of the area to copy from it; stat 0
#func global vk_gcopyA vk_gcopyA $2

; --- B copies: current screen = destination, drawn at its pos --------------
; Each copies a w x h area from the source stored by vk_gcopyA.
; stat 1: refused (nothing drawn); stat 0 otherwise (see above).

; vk_gcopyB w, h            plain copy: new = s
#func global vk_gcopyB vk_gcopyB $2
; vk_scgcopyB w, h, rate    screen: new = (65536 - (256 - s*rate/256)*(256 - d)) / 256
;                           rate 0..256 (values outside are clamped)
#func global vk_scgcopyB vk_scgcopyB $2
; vk_adgcopyB w, h, rate    additive: new = min(255, d + s*rate/256)
;                           rate 1..256 (above 256: as 256; below 1: stat 1);
;                           ignores gmode
#func global vk_adgcopyB vk_adgcopyB $2
; vk_algcopyB w, h, rate    alpha: new = (s*rate + d*(256 - rate)) / 256
;                           rate 1..255; 256 and above: plain copy;
;                           0: stat 1; negative: nothing drawn, stat 0
#func global vk_algcopyB vk_algcopyB $2
; vk_bcgcopyB w, h, amount  brightness: new = s + amount, clamped to 0..255
;                           amount -255..255 (clamped); 0: plain copy
#func global vk_bcgcopyB vk_bcgcopyB $2
; vk_hlgcopyB w, h          2x multiply: new = min(255, s*d/128);
;                           s = 128 keeps d
#func global vk_hlgcopyB vk_hlgcopyB $2
; vk_andgcopyB w, h         new = d and s
#func global vk_andgcopyB vk_andgcopyB $2
; vk_orgcopyB w, h          new = d or s; ignores gmode
#func global vk_orgcopyB vk_orgcopyB $2
; vk_notgcopyB w, h         new = 255 - s (the destination is not read)
#func global vk_notgcopyB vk_notgcopyB $2

; --- points, circles, ellipses: current screen, its color ------------------

; vk_pset x, y              one pixel in the current color (omitted: at 0, 0,
;                           not at pos); stat 0
#func global vk_pset vk_pset $2
; vk_circleA r              circle outline of radius r around pos; a second
;                           argument, if given, must be 0 (any other value
;                           draws nothing); stat 0
#func global vk_circleA vk_circleA $2
; vk_circleBA x, y          stores the first corner of an ellipse box; stat 0
#func global vk_circleBA vk_circleBA $0
; vk_circleBB x, y          ellipse outline in the box from the stored corner
;                           to (x, y), fitted to it; a third argument, if
;                           given, must be 0 (any other value draws nothing);
;                           stat 0
#func global vk_circleBB vk_circleBB $2
; vk_circleGDIB x, y        GDI's ellipse in the same box, without its right
;                           column and bottom row: outline in the current
;                           color, filled with the screen's brush; stat 0
#func global vk_circleGDIB vk_circleGDIB $2

; --- sine, cosine, timer: the first argument is an integer variable --------

; vk_sin v, angle           v = sine * 32768; angle in 1/32 degree, 11520 = 360
;                           degrees (any angle, taken modulo 11520)
#func global vk_sin vk_sin $1
; vk_cos v, angle           v = cosine * 32768
#func global vk_cos vk_cos $1
; vk_tickcountB v, start    v = tick count now - start, in ms (start 0: the
;                           tick count itself)
#func global vk_tickcountB vk_tickcountB $1

; --- rectangles, distance, timer: plain integers ---------------------------

; vk_chkcollA x1, y1, x2, y2  stores the rectangle to test against; stat 0
#func global vk_chkcollA vk_chkcollA $0
; vk_chkcollB x1, y1, x2, y2  tests a rectangle against the stored one:
;                           stat 3 inside it, 1 sharing at least one point
;                           (an edge or a corner counts), 0 no point in common
#func global vk_chkcollB vk_chkcollB $0
; vk_chklen x1, y1, x2, y2  stat = distance * 256, rounded down, exact; a
;                           distance of 8388608 or more gives 2147483647
#func global vk_chklen vk_chklen $0
; vk_tickcountA start       stat = tick count now - start, in ms; a start
;                           later than now gives error 38 or a wait (see
;                           above)
#func global vk_tickcountA vk_tickcountA $0

; --- desktop: current screen, size = its client size -----------------------
; (a window's inside as shown; a buffer's size, or a smaller one set by width)

; vk_getdisp x, y           desktop at (x, y) -> screen at (0, 0); stat 0
#func global vk_getdisp vk_getdisp $2
; vk_dispdraw x, y          screen at (0, 0) -> desktop at (x, y); stat 0
#func global vk_dispdraw vk_dispdraw $2

#endif
