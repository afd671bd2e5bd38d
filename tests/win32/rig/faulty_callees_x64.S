/* Callees that break the Windows x64 convention on purpose, one way each, for
 * the test of vk_checked_call. vk_callee_good keeps the convention while
 * changing every register a callee may change. */
    .intel_syntax noprefix
    .text

    .globl vk_callee_good
vk_callee_good:
    mov eax, 0x12345678
    mov rcx, -1
    mov rdx, -1
    mov r8, -1
    mov r9, -1
    mov r10, -1
    mov r11, -1
    pcmpeqb xmm0, xmm0
    pcmpeqb xmm1, xmm1
    pcmpeqb xmm2, xmm2
    pcmpeqb xmm3, xmm3
    pcmpeqb xmm4, xmm4
    pcmpeqb xmm5, xmm5
    ret

/* A callee-saved general register with its top bit flipped. */
    .macro flip reg
    .globl vk_callee_flip_\reg
vk_callee_flip_\reg:
    btc \reg, 63
    ret
    .endm
    flip rbx
    flip rbp
    flip rsi
    flip rdi
    flip r12
    flip r13
    flip r14
    flip r15

/* A callee-saved xmm register with its lowest byte flipped: the other 15
 * bytes keep their values. */
    .macro flip_xmm n
    .globl vk_callee_flip_xmm\n
vk_callee_flip_xmm\n:
    pcmpeqb xmm0, xmm0
    psrldq xmm0, 15
    pxor xmm\n, xmm0
    ret
    .endm
    flip_xmm 6
    flip_xmm 7
    flip_xmm 8
    flip_xmm 9
    flip_xmm 10
    flip_xmm 11
    flip_xmm 12
    flip_xmm 13
    flip_xmm 14
    flip_xmm 15

/* The stack left unbalanced: returns with rsp 8 bytes above or below where
 * the call left it. */
    .globl vk_callee_pop_extra
vk_callee_pop_extra:
    pop r10
    add rsp, 8
    jmp r10
    .globl vk_callee_push_extra
vk_callee_push_extra:
    pop r10
    push r11
    jmp r10
