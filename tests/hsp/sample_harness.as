; What the samples test compiles in front of each sample: its run_NAME.hsp
; defines VK_SAMPLE (the sample's name), includes this file, then the sample.
; The sample's text stays as it is: after fixing rnd's seed (randomize 1),
; this file redefines the commands a sample waits and ends with, so that
; every run of a sample draws the same picture and reaches the end below:
;   await, wait   a frame: one millisecond's wait instead of the sample's,
;                 and after VK_SAMPLE_FRAMES frames the end
;   stop          the end (a sample that draws once and waits)
;   stick         space pressed (what a sample waits for to go on)
;   mousex/mousey the pointer held at the middle of a 640 x 480 window
; The end, from the script's own flow: window 0 saved as NAME-window.bmp,
; NAME-end.txt written (how the sample got there, and what rnd gives after
; randomize 1, so that two runtimes' draws can be compared beside their
; pictures), then end: exit code 0. Everything here is ASCII.

#ifndef VK_SAMPLE
#define global VK_SAMPLE "sample"
#endif
; Past the 300 frames (5 s at 60 a second) that an animated sample must
; survive; at 2 degrees a frame the circling point of circles.hsp then
; stands on neither axis (300 degrees).
#define global VK_SAMPLE_FRAMES 330

	goto *vk_sample_start

#module vk_sample_harness

#deffunc vk_sample_begin
	randomize 1
	draws = ""
	repeat 4 : draws += " " + rnd(32768) : loop
	randomize 1
	frames = 0
	return

#deffunc vk_sample_end str how
	gsel 0
	bmpsave VK_SAMPLE + "-window.bmp"
	sdim note, 256
	note = how + "\nrnd(32768) after randomize 1:" + draws + "\n"
	notesel note
	notesave VK_SAMPLE + "-end.txt"
	end

#deffunc vk_sample_frame
	frames++
	if frames >= VK_SAMPLE_FRAMES : vk_sample_end "after " + frames + " frames"
	await 1
	return

#global

*vk_sample_start
	vk_sample_begin

#undef await
#define global await(%1 = 0) vk_sample_frame
#undef wait
#define global wait(%1 = 0) vk_sample_frame
#undef stop
#define global stop vk_sample_end "at stop"
#undef stick
#define global stick(%1, %2 = 0, %3 = 1) %1 = 16
#undef mousex
#define global mousex 320
#undef mousey
#define global mousey 240
