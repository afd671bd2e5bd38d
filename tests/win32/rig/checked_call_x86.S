/* int32_t vk_checked_call(void* fn, const uint32_t args[4], uint32_t misalign,
 *                         uint32_t* failures)   -- cdecl
 * Calls the stdcall fn(args[0..3]) with esp at the call 16-byte aligned minus
 * `misalign`, with known values in ebx, esi, edi and ebp. Afterwards sets bit 0
 * of *failures when esp is not back where it was before the pushes, and bit 1
 * when a callee-saved register changed. */
    .intel_syntax noprefix
    .text
    .globl _vk_checked_call
_vk_checked_call:
    push ebp
    push ebx
    push esi
    push edi
    mov eax, [esp + 20]          /* fn */
    mov ecx, [esp + 24]          /* args */
    mov edx, [esp + 28]          /* misalign */
    mov [_vk_saved_esp], esp
    and esp, -16
    sub esp, edx
    mov [_vk_expected_esp], esp
    push dword ptr [ecx + 12]
    push dword ptr [ecx + 8]
    push dword ptr [ecx + 4]
    push dword ptr [ecx]
    mov ebx, 0x11111111
    mov esi, 0x22222222
    mov edi, 0x33333333
    mov ebp, 0x44444444
    call eax
    xor ecx, ecx
    cmp esp, [_vk_expected_esp]
    je 1f
    or ecx, 1
1:  cmp ebx, 0x11111111
    jne 2f
    cmp esi, 0x22222222
    jne 2f
    cmp edi, 0x33333333
    jne 2f
    cmp ebp, 0x44444444
    je 3f
2:  or ecx, 2
3:  mov esp, [_vk_saved_esp]
    mov edx, [esp + 32]          /* failures */
    mov [edx], ecx
    pop edi
    pop esi
    pop ebx
    pop ebp
    ret

    .data
    .balign 4
_vk_saved_esp:    .long 0
_vk_expected_esp: .long 0
