; trace.as - what a command script saw, written for the checker.
;
; Every event (a vorlisk command, or something the interpreter itself did
; to the buffers) adds one entry to trace.txt and, to snap.bin, the bytes of
; every traced buffer as they stand after it. An entry reads
;   kind name a1 a2 a3 a4 stat cur offset count
; and then, for each traced buffer, in the order of its bytes at `offset`:
;   id width height palette window_width window_height cx cy gmode color
; kind: vk (a command: name, its script arguments and stat), hsp (the
; interpreter's own work, logged for the pixels), same (two buffers that
; must hold equal bytes), end (the last entry).
;
; gmode cannot be read back from the interpreter: set it with setmode.

#ifndef __trace_as__
#define __trace_as__

#module vktrace
#deffunc trace_open
	sdim lines, 65536
	notesel lines
	noteunsel
	cap = 1 << 20
	sdim snap, cap
	used = 0
	dim ids, 16
	dim pal, 16
	dim ww, 16
	dim wh, 16
	dim mode, 16
	count = 0
	trace_event "hsp", "open", 0, 0, 0, 0, 0
	return

; Bytes of the current buffer's pixels: 3 a pixel, or 1 in palette mode,
; rows padded to 4 bytes.
#defcfunc local buffer_bytes int p
	if p : return (ginfo(26) + 3) / 4 * 4 * ginfo(27)
	return (ginfo(26) * 3 + 3) / 4 * 4 * ginfo(27)

; trace_buffer id, palette, window w, window h: buffer `id` was made or
; made again (0 for the window size: the buffer's size). Selects it.
#deffunc trace_buffer int id, int p, int w, int h
	gsel id
	i = -1
	repeat count
		if ids(cnt) = id : i = cnt : break
	loop
	if i < 0 : i = count : ids(i) = id : count++
	pal(i) = p : mode(i) = 0
	ww(i) = w : wh(i) = h
	if w = 0 : ww(i) = ginfo(26)
	if h = 0 : wh(i) = ginfo(27)
	trace_event "hsp", "buffer", id, p, w, h, 0
	return

; setmode m: gmode m on the current buffer, remembered for the trace.
#deffunc setmode int m
	gmode m
	repeat count
		if ids(cnt) = ginfo(3) : mode(cnt) = m
	loop
	return

; trace_load id, offset: the buffer's bytes from pool.bin at `offset`.
#deffunc trace_load int id, int offset
	cur = ginfo(3)
	gsel id
	repeat count
		if ids(cnt) = id : size = buffer_bytes(pal(cnt))
	loop
	mref bits, 66
	bload "pool.bin", bits, size, offset
	gsel cur
	trace_event "hsp", "load", id, offset, 0, 0, 0
	return

; trace_same a, b: buffers a and b must now hold the same bytes.
#deffunc trace_same int a, int b
	trace_event "same", "-", a, b, 0, 0, 0
	return

#deffunc trace_event str kind, str name, int a1, int a2, int a3, int a4, int st
	cur = ginfo(3)
	entry = kind + " " + name + " " + a1 + " " + a2 + " " + a3 + " " + a4
	entry += " " + st + " " + cur + " " + used + " " + count
	repeat count
		gsel ids(cnt)
		size = buffer_bytes(pal(cnt))
		if used + size > cap : cap = (used + size) * 2 : memexpand snap, cap
		mref bits, 66
		memcpy snap, bits, size, used, 0
		used += size
		col = ginfo(16) | (ginfo(17) << 8) | (ginfo(18) << 16)
		entry += " " + ids(cnt) + " " + ginfo(26) + " " + ginfo(27) + " " + pal(cnt)
		entry += " " + ww(cnt) + " " + wh(cnt)
		entry += " " + ginfo(22) + " " + ginfo(23) + " " + mode(cnt) + " " + col
	loop
	gsel cur
	notesel lines
	noteadd entry
	noteunsel
	return

#deffunc trace_close
	trace_event "end", "-", 0, 0, 0, 0, 0
	bsave "snap.bin", snap, used
	notesel lines
	notesave "trace.txt"
	noteunsel
	return
#global

; vkc cmd, a, b, c: calls cmd with up to three arguments and traces it with
; its stat (a variable argument is traced with the value it holds after).
#define global vkc(%1, %2 = 0, %3 = 0, %4 = 0) %1 %2, %3, %4 : trace_event "vk", "%1", %2, %3, %4, 0, stat
; vkc4 cmd, a, b, c, d: the same for the commands of four integers.
#define global vkc4(%1, %2, %3, %4, %5) %1 %2, %3, %4, %5 : trace_event "vk", "%1", %2, %3, %4, %5, stat
; hspc name, a, b, c, d: traces the interpreter's own drawing just done.
#define global hspc(%1, %2 = 0, %3 = 0, %4 = 0, %5 = 0) trace_event "hsp", "%1", %2, %3, %4, %5, 0

#endif
