/* Callees that break the stdcall convention on purpose, one way each, for the
 * test of vk_checked_call. Each takes four 32-bit arguments. vk_callee_good
 * keeps the convention while changing every register a callee may change. */
    .intel_syntax noprefix
    .text

    .globl _vk_callee_good
_vk_callee_good:
    mov eax, 0x12345678
    mov ecx, -1
    mov edx, -1
    pcmpeqb xmm0, xmm0
    pcmpeqb xmm7, xmm7
    ret 16

/* A callee-saved register with one bit flipped. */
    .macro flip reg
    .globl _vk_callee_flip_\reg
_vk_callee_flip_\reg:
    btc \reg, 31
    ret 16
    .endm
    flip ebx
    flip esi
    flip edi
    flip ebp

/* The stack left unbalanced: the arguments left on it (cdecl), one word too
 * few or too many removed. */
    .globl _vk_callee_ret_0
_vk_callee_ret_0:
    ret
    .globl _vk_callee_ret_12
_vk_callee_ret_12:
    ret 12
    .globl _vk_callee_ret_20
_vk_callee_ret_20:
    ret 20
