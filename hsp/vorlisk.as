;
; vorlisk.as - script header for vorlisk.dll and vorlisk_64.dll
;
; Put this file and vorlisk.dll (for the 32-bit runtimes hsp3.exe and
; hsp3utf.exe) in your script's folder, or this file in the interpreter's
; common folder and vorlisk.dll beside hsp3.exe, and write
; #include "vorlisk.as"  at the top of the script.
;
; The 64-bit runtime (hsp3_64.exe) needs vorlisk_64.dll in the same places.
; This header picks it when VORLISK_64 or __hsp64__ is defined above it, and
; vorlisk.dll otherwise. A script for hsp3_64.exe begins:
;     #include "hsp3_64.as"
;     #define VORLISK_64
;     #include "vorlisk.as"
; (the first line is the official release's header for hsp3_64.exe; leave it
; out when you hand the compiled .ax to hsp3_64.exe yourself). Define
; VORLISK_64 only for hsp3_64.exe: in a 32-bit runtime the first command
; stops with error 38. The commands, their arguments and their results are
; the same with either DLL.
;
; Every command is an old-style DLL command: the script sees its result in
; stat. The sections marked "current screen" below hold the commands that
; work on the screen selected last with gsel (or made last with screen,
; buffer or bgscr); the script does not pass it. The B copies draw at its
; pos and use its gmode (vk_adgcopyB and vk_orgcopyB do not look at gmode);
; the drawing commands use its color, and vk_circleA its pos as the centre.
;
; Things to know before you start:
; - Call vk_gcopyA before every B copy: each B copy rewrites the stored
;   source position.
; - Re-creating the source screen (buffer, screen or bgscr on its id, or
;   picload initialising it) throws away what vk_gcopyA stored: call
;   vk_gcopyA again after that.
; - gmode 0 or 1: opaque copy; gmode 2: black (0,0,0) source pixels are
;   skipped; gmode 3 and above: the B copies draw nothing (stat 0), except
;   vk_adgcopyB and vk_orgcopyB.
; - A B copy sets stat 1 when it refuses the call: no vk_gcopyA yet; one of
;   source and destination a palette screen and the other full color; the
;   destination's pos past its width or height; the source screen's own pos
;   past its size (vk_scgcopyB tests the position given to vk_gcopyA
;   instead); vk_adgcopyB with a rate below 1; vk_algcopyB with rate 0.
;   stat 0 does not mean that anything was drawn (README.md lists the cases).
; - Give vk_tickcountA only a start taken earlier with vk_tickcountB t0, 0:
;   a later start, or 0 in the second half of each 49.7-day round of the
;   tick, stops the script with error 38 or makes it wait.
;

#ifndef __vorlisk_as__
#define __vorlisk_as__

; Which DLL: vorlisk_64.dll for the 64-bit runtime, vorlisk.dll otherwise.
; #uselib names the DLL for every #func line after it. _HSP64 counts too, as a
; precaution: the interpreter's compiler defines no such name, but one that
; did would mean the 64-bit runtime.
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

; Each #func names its export unquoted: the compiler makes it the decorated
; name _vk_<name>@16, and the runtime takes the result the old way (stat is
; the returned value negated; a positive return is an error or a wait). A
; quoted name with a type number ($0, $1, $2) is taken the old way too; only
; a quoted name with named types (int, var, ...) would put the raw result in
; stat. vorlisk_64.dll also exports the bare vk_<name>, a precaution for a
; compiler that would not decorate the name; vorlisk.dll exports the
; decorated names only.

; --- copy source: current screen -------------------------------------------

; vk_gcopyA sx, sy          the current screen becomes the source, (sx, sy) the
;                           top-left of the area to copy from it; stat 0
#func global vk_gcopyA vk_gcopyA $2

; --- B copies: current screen = destination, drawn at its pos --------------
; Each copies a w x h area from the source stored by vk_gcopyA.
; stat 1: refused (nothing drawn), stat 0 otherwise (see above).

; vk_gcopyB w, h            plain copy: new = s
#func global vk_gcopyB vk_gcopyB $2
; vk_scgcopyB w, h, rate    screen: new = (65536 - (256 - s*rate/256)*(256 - d)) / 256
;                           rate 0..256 (outside: clamped to 0..256)
#func global vk_scgcopyB vk_scgcopyB $2
; vk_adgcopyB w, h, rate    additive: new = min(255, d + s*rate/256)
;                           rate 1..256 (above 256: 256; below 1: stat 1);
;                           does not look at gmode
#func global vk_adgcopyB vk_adgcopyB $2
; vk_algcopyB w, h, rate    alpha: new = (s*rate + d*(256 - rate)) / 256
;                           rate 1..255; 256 and above: plain copy; 0: stat 1; negative: nothing
#func global vk_algcopyB vk_algcopyB $2
; vk_bcgcopyB w, h, amount  brightness: new = s + amount, clamped to 0..255
;                           amount -255..255 (clamped); 0: plain copy
#func global vk_bcgcopyB vk_bcgcopyB $2
; vk_hlgcopyB w, h          2x multiply: new = min(255, s*d/128);
;                           s = 128 keeps d
#func global vk_hlgcopyB vk_hlgcopyB $2
; vk_andgcopyB w, h         new = d and s
#func global vk_andgcopyB vk_andgcopyB $2
; vk_orgcopyB w, h          new = d or s; does not look at gmode
#func global vk_orgcopyB vk_orgcopyB $2
; vk_notgcopyB w, h         new = 255 - s (the destination is not read)
#func global vk_notgcopyB vk_notgcopyB $2

; --- points, circles, ellipses: current screen, its color ------------------

; vk_pset x, y              one pixel in the current color (omitted: at 0, 0,
;                           not at pos); stat 0
#func global vk_pset vk_pset $2
; vk_circleA r              circle outline of radius r around pos; a second
;                           argument must be 0 (any other draws nothing); stat 0
#func global vk_circleA vk_circleA $2
; vk_circleBA x, y          stores the first corner of an ellipse box; stat 0
#func global vk_circleBA vk_circleBA $0
; vk_circleBB x, y          ellipse outline in the box from the stored corner
;                           to (x, y), fitted to it; a third argument must be
;                           0 (any other draws nothing); stat 0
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
; vk_tickcountB v, start    v = tick now - start, in ms (start 0: the tick)
#func global vk_tickcountB vk_tickcountB $1

; --- rectangles, distance, timer: plain integers ---------------------------

; vk_chkcollA x1, y1, x2, y2  stores the rectangle to test against; stat 0
#func global vk_chkcollA vk_chkcollA $0
; vk_chkcollB x1, y1, x2, y2  tests a rectangle against the stored one:
;                           stat 3 inside it, 1 touching or overlapping, 0 apart
#func global vk_chkcollB vk_chkcollB $0
; vk_chklen x1, y1, x2, y2  stat = distance * 256, rounded down, exactly, up to
;                           2147483647
#func global vk_chklen vk_chklen $0
; vk_tickcountA start       stat = tick now - start, in ms; a start later than
;                           now gives error 38 or a wait (see above)
#func global vk_tickcountA vk_tickcountA $0

; --- desktop: current screen, size = its client size -----------------------
; (a window's inside as shown; a buffer's size, or a smaller one set by width)

; vk_getdisp x, y           desktop at (x, y) -> screen at (0, 0); stat 0
#func global vk_getdisp vk_getdisp $2
; vk_dispdraw x, y          screen at (0, 0) -> desktop at (x, y); stat 0
#func global vk_dispdraw vk_dispdraw $2

#endif
