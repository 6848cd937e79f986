// KERNEL32 of the Win32 subset: last error, profile files, files, the named mutex, resources, MulDiv.
#pragma once

#include "base.h"

// The ERROR_ codes carry the numbers Windows gives them, so code that compares GetLastError
// against them reads the same here. The list is not in order of value.
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_DISK_FULL 112L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_NEGATIVE_SEEK 131L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILE_TOO_LARGE 223L
#define ERROR_NOT_OWNER 288L
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_CANT_RESOLVE_FILENAME 1921L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_INVALID_DWP_HANDLE 1405L
// This is an alias, not a code of its own: testing for it is the same as testing for
// ERROR_RESOURCE_NAME_NOT_FOUND.
#define ERROR_RESOURCE_NOT_FOUND ERROR_RESOURCE_NAME_NOT_FOUND

// A failing call leaves its code here, and an exception caught by failSafe leaves
// ERROR_NOT_ENOUGH_MEMORY. CreateFileA, GetFileSize and SetFilePointer also set ERROR_SUCCESS when
// they succeed, which is how a size or position equal to their failure value is told from a
// failure.
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD dwErrCode);

// Profile files. A name without a folder lives in the Windows directory ($XDG_CONFIG_HOME/kalyx).
UINT WINAPI GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
DWORD WINAPI GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                      LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
BOOL WINAPI WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                                       LPCSTR lpFileName);
// Only the ANSI forms exist; each unsuffixed name is a macro for its A function.
#define GetPrivateProfileInt GetPrivateProfileIntA
#define GetPrivateProfileString GetPrivateProfileStringA
#define WritePrivateProfileString WritePrivateProfileStringA

// Files. "c:\" is $XDG_STATE_HOME/kalyx; backslashes separate folders.
#define GENERIC_READ 0x80000000L
// CreateFileA reads only these two access bits. Both give a read-write descriptor, and either one
// alone gives that direction. With neither, the file still opens read-only underneath, but
// ReadFile and WriteFile both refuse the handle with ERROR_ACCESS_DENIED.
#define GENERIC_WRITE 0x40000000L
// Share modes are accepted and ignored.
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
// The dispositions must be 1 to 5, or CreateFileA fails with ERROR_INVALID_PARAMETER. CREATE_NEW
// adds O_CREAT|O_EXCL, CREATE_ALWAYS adds O_CREAT|O_TRUNC, OPEN_ALWAYS adds O_CREAT,
// TRUNCATE_EXISTING adds O_TRUNC and OPEN_EXISTING adds nothing.
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
// CreateFileA ignores flags and attributes; a file it creates gets mode 0644 before the umask.
#define FILE_ATTRIBUTE_NORMAL 0x00000080
// SetFilePointer measures from 0, from the current position or from the size, and refuses any
// method above FILE_END.
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
// This is also the correct low half of some sizes, such as exactly 0xFFFFFFFF bytes. GetFileSize
// then sets ERROR_SUCCESS, so the last error tells the two apart.
#define INVALID_FILE_SIZE ((DWORD)0xFFFFFFFF)
#define INVALID_SET_FILE_POINTER ((DWORD)-1)

// The type is only declared, so callers can pass nothing but a pointer; ReadFile and WriteFile
// fail any non-null one with ERROR_INVALID_PARAMETER.
typedef struct _OVERLAPPED OVERLAPPED, *LPOVERLAPPED;

HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
                     LPOVERLAPPED lpOverlapped);
BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                      LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped);
DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);
DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LPLONG lpDistanceToMoveHigh,
                            DWORD dwMoveMethod);
BOOL WINAPI CloseHandle(HANDLE hObject);
// A folder is refused with ERROR_ACCESS_DENIED; a symbolic link is removed itself, whatever it
// points at.
BOOL WINAPI DeleteFileA(LPCSTR lpFileName);
#define CreateFile CreateFileA
#define DeleteFile DeleteFileA

// The named mutex: a lock the kernel frees when the holding process dies.
HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCSTR lpName);
BOOL WINAPI ReleaseMutex(HANDLE hMutex);
#define CreateMutex CreateMutexA

// Resources come from the program's linked .res; hModule NULL or the instance handle means the program.
#define RT_CURSOR MAKEINTRESOURCEA(1)
// Resource types are small integers carried in a pointer by MAKEINTRESOURCEA, in the form
// FindResourceA's lpType takes.
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_RCDATA MAKEINTRESOURCEA(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEA(12)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID WINAPI LockResource(HGLOBAL hResData);
BOOL WINAPI FreeResource(HGLOBAL hResData);
DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);
#define FindResource FindResourceA
#define GetModuleHandle GetModuleHandleA

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);
DWORD WINAPI GetTickCount(void);
void WINAPI Sleep(DWORD dwMilliseconds);

int WINAPI lstrlenA(LPCSTR lpString);
int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2);
LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
#define lstrlen lstrlenA
#define lstrcmpi lstrcmpiA
#define lstrcpyn lstrcpynA
