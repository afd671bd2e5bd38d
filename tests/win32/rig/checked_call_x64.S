/* int32_t vk_checked_call(void* fn, const uint64_t args[4], uint32_t phase,
 *                         uint32_t* failures)   -- Windows x64
 * Calls fn(args[0..3]) in rcx, rdx, r8, r9 with 32 bytes of home space and
 * rsp at the call equal to `phase` modulo 32 (0 or 16: both phases a 16-byte
 * aligned stack can have), and with known values in every callee-saved
 * register: rbx, rbp, rsi, rdi, r12-r15 and xmm6-xmm15. Afterwards sets bit 0
 * of *failures when rsp is not back where it was at the call, and bit 1 when
 * a callee-saved register changed. */
    .intel_syntax noprefix
    .text
    .globl vk_checked_call
vk_checked_call:
    push rbp
    push rbx
    push rsi
    push rdi
    push r12
    push r13
    push r14
    push r15
    sub rsp, 168                 /* xmm6-xmm15, and rsp 16-byte aligned */
    movdqu [rsp], xmm6
    movdqu [rsp + 16], xmm7
    movdqu [rsp + 32], xmm8
    movdqu [rsp + 48], xmm9
    movdqu [rsp + 64], xmm10
    movdqu [rsp + 80], xmm11
    movdqu [rsp + 96], xmm12
    movdqu [rsp + 112], xmm13
    movdqu [rsp + 128], xmm14
    movdqu [rsp + 144], xmm15
    mov [rip + vk_saved_rsp], rsp
    mov [rip + vk_saved_failures], r9

    mov rax, rcx                 /* fn */
    mov r10, rdx                 /* args */
    and r8d, 31
    and rsp, -32
    sub rsp, r8
    sub rsp, 32                  /* home space of the four register arguments */
    mov [rip + vk_expected_rsp], rsp

    movdqa xmm6, [rip + vk_pattern]
    movdqa xmm7, [rip + vk_pattern + 16]
    movdqa xmm8, [rip + vk_pattern + 32]
    movdqa xmm9, [rip + vk_pattern + 48]
    movdqa xmm10, [rip + vk_pattern + 64]
    movdqa xmm11, [rip + vk_pattern + 80]
    movdqa xmm12, [rip + vk_pattern + 96]
    movdqa xmm13, [rip + vk_pattern + 112]
    movdqa xmm14, [rip + vk_pattern + 128]
    movdqa xmm15, [rip + vk_pattern + 144]
    mov rcx, [r10]
    mov rdx, [r10 + 8]
    mov r8, [r10 + 16]
    mov r9, [r10 + 24]
    movabs rbx, 0x1111111111111111
    movabs rbp, 0x2222222222222222
    movabs rsi, 0x3333333333333333
    movabs rdi, 0x4444444444444444
    movabs r12, 0x5555555555555555
    movabs r13, 0x6666666666666666
    movabs r14, 0x7777777777777777
    movabs r15, 0x8888888888888888
    call rax

    mov r11d, eax                /* the result */
    xor ecx, ecx
    cmp rsp, [rip + vk_expected_rsp]
    je 1f
    or ecx, 1
1:  xor edx, edx                 /* edx: some register differs */
    movabs rax, 0x1111111111111111
    cmp rbx, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x2222222222222222
    cmp rbp, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x3333333333333333
    cmp rsi, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x4444444444444444
    cmp rdi, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x5555555555555555
    cmp r12, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x6666666666666666
    cmp r13, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x7777777777777777
    cmp r14, rax
    setne r8b
    or dl, r8b
    movabs rax, 0x8888888888888888
    cmp r15, rax
    setne r8b
    or dl, r8b
    /* xmm6-xmm15: every byte equal to the pattern, ANDed together */
    pcmpeqb xmm6, [rip + vk_pattern]
    pcmpeqb xmm7, [rip + vk_pattern + 16]
    pcmpeqb xmm8, [rip + vk_pattern + 32]
    pcmpeqb xmm9, [rip + vk_pattern + 48]
    pcmpeqb xmm10, [rip + vk_pattern + 64]
    pcmpeqb xmm11, [rip + vk_pattern + 80]
    pcmpeqb xmm12, [rip + vk_pattern + 96]
    pcmpeqb xmm13, [rip + vk_pattern + 112]
    pcmpeqb xmm14, [rip + vk_pattern + 128]
    pcmpeqb xmm15, [rip + vk_pattern + 144]
    pand xmm6, xmm7
    pand xmm6, xmm8
    pand xmm6, xmm9
    pand xmm6, xmm10
    pand xmm6, xmm11
    pand xmm6, xmm12
    pand xmm6, xmm13
    pand xmm6, xmm14
    pand xmm6, xmm15
    pmovmskb eax, xmm6
    cmp eax, 0xFFFF
    setne r8b
    or dl, r8b
    test dl, dl
    jz 2f
    or ecx, 2
2:  mov rsp, [rip + vk_saved_rsp]
    mov rdx, [rip + vk_saved_failures]
    mov [rdx], ecx
    movdqu xmm6, [rsp]
    movdqu xmm7, [rsp + 16]
    movdqu xmm8, [rsp + 32]
    movdqu xmm9, [rsp + 48]
    movdqu xmm10, [rsp + 64]
    movdqu xmm11, [rsp + 80]
    movdqu xmm12, [rsp + 96]
    movdqu xmm13, [rsp + 112]
    movdqu xmm14, [rsp + 128]
    movdqu xmm15, [rsp + 144]
    add rsp, 168
    pop r15
    pop r14
    pop r13
    pop r12
    pop rdi
    pop rsi
    pop rbx
    pop rbp
    mov eax, r11d
    ret

    .data
    .balign 16
vk_pattern:                      /* ten distinct 16-byte values */
    .quad 0x0f0e0d0c0b0a0906, 0x1716151413121110
    .quad 0x2726252423222107, 0x3736353433323130
    .quad 0x4746454443424108, 0x5756555453525150
    .quad 0x6766656463626109, 0x7776757473727170
    .quad 0x878685848382810a, 0x9796959493929190
    .quad 0xa7a6a5a4a3a2a10b, 0xb7b6b5b4b3b2b1b0
    .quad 0xc7c6c5c4c3c2c10c, 0xd7d6d5d4d3d2d1d0
    .quad 0xe7e6e5e4e3e2e10d, 0xf7f6f5f4f3f2f1f0
    .quad 0x0102030405060708, 0x1122334455667788
    .quad 0x99aabbccddeeff00, 0x0123456789abcdef
    .balign 8
vk_saved_rsp:      .quad 0
vk_expected_rsp:   .quad 0
vk_saved_failures: .quad 0
