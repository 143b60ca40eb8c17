/*
 * Holds the built-in gradient presets as constant tables and turns a preset index into a filled
 * set of colour stops. The data is split in two: one table names the presets, and each of its
 * entries points by number into a second table of stop blocks, so several presets can share one
 * block. A lookup goes from the preset index to its entry, from there to the block, and copies
 * that block into the caller's structure. Presets whose entry carries a negative block number have
 * no stops here, and the lookup reports failure for them.
 */
#include "app/GradientPresets.h"

// Each row gives the stop count, the colours, their positions from 0 to 1 and the factor of the
// last stop. Rows are addressed by position, so inserting or removing one in the middle shifts the
// block numbers stored in g_gradientPresets. The count must match the values listed: a row with
// fewer than ten stops leaves the rest of its arrays zero. Most rows space their stops evenly, i /
// (count - 1) rounded to three decimals, so the second of eight stops sits at 1/7, written 0.143.
// The trailing name is the first preset that uses the row.
const GradientPresetBlock kGradientPresetBlocks[69] = {
    {3, {0xFF000080, 0xFF0000FF, 0xFFA8FFE1}, {0.0f, 0.168f, 1.0f}, 1.0f}, // Circular-1
    {5, {0xFFD4BDF3, 0xFF48136C, 0xFFE7BDF3, 0xFF68136C, 0xFFF3BDEB}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Circular-2
    {5, {0xFF6C1356, 0xFFF3BDDC, 0xFF6C1336, 0xFFF3BDC9, 0xFF6C1316}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Circular-3
    {4, {0xFFF3C1BD, 0xFF6C2913, 0xFFF3D4BD, 0xFF6C4913}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Circular-4
    {4, {0xFF6C6213, 0xFFEFF3BD, 0xFF566C13, 0xFFDCF3BD}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Circular-5
    {4, {0xFFCDF3BD, 0xFF1C6C13, 0xFFBDF3C1, 0xFF136C29}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Circular-6
    {5, {0xFF136C42, 0xFFBDF3E4, 0xFF136C62, 0xFFBDEFF3, 0xFF13556C}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Circular-7
    {5, {0xFFBDE0F3, 0xFF133C6C, 0xFFBDCDF3, 0xFF131C6C, 0xFFC1BDF3}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Circular-8
    {4, {0xFF22136C, 0xFFD1BDF3, 0xFF42136C, 0xFFE4BDF3}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Circular-9
    {4, {0xFFF3BDF3, 0xFF6C135C, 0xFFF3BDE0, 0xFF6C133C}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Circular-10
    {8, {0xFF385E00, 0xFF66AA00, 0xFF99FF00, 0xFFFFFFFF, 0xFF99FF00, 0xFF66AA00, 0xFF385E00, 0xFF2C4800}, {0.0f, 0.05f, 0.17f, 0.24f, 0.46f, 0.63f, 0.9f, 1.0f}, 1.0f}, // Cylinder-1
    {8, {0xFFDCF3BD, 0xFF366C13, 0xFFC9F3BD, 0xFF166C13, 0xFFBDF3C5, 0xFF136C2F, 0xFFBDF3D8, 0xFF136C4F}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // Cylinder-2
    {6, {0xFF136C28, 0xFFBDF3D4, 0xFF136C49, 0xFFBDF3E7, 0xFF136C69, 0xFFBDEBF3}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Cylinder-3
    {8, {0xFFBDEFF3, 0xFF13566C, 0xFFBDDCF3, 0xFF13366C, 0xFFBDC9F3, 0xFF13166C, 0xFFC5BDF3, 0xFF30136C}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // Cylinder-4
    {5, {0xFF131D6C, 0xFFC1BDF3, 0xFF29136C, 0xFFD4BDF3, 0xFF49136C}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Cylinder-5
    {7, {0xFFE3BDF3, 0xFF62136C, 0xFFF3BDEF, 0xFF6C1356, 0xFFF3BDDC, 0xFF6C1335, 0xFFF3BDC9}, {0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.833f, 1.0f}, 1.0f}, // Cylinder-6
    {7, {0xFF6C133C, 0xFFF3BDCD, 0xFF6C131C, 0xFFF3C1BD, 0xFF6C2913, 0xFFF3D5BD, 0xFF6C4913}, {0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.833f, 1.0f}, 1.0f}, // Cylinder-7
    {7, {0xFFF3D0BD, 0xFF6C4213, 0xFFF3E4BD, 0xFF6C6213, 0xFFEFF3BD, 0xFF556C13, 0xFFDCF3BD}, {0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.833f, 1.0f}, 1.0f}, // Cylinder-8
    {8, {0xFF5C6C13, 0xFFE0F3BD, 0xFF3C6C13, 0xFFCDF3BD, 0xFF1C6C13, 0xFFBDF3C2, 0xFF136C29, 0xFFBDF3D5}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // Cylinder-9
    {10, {0xFFBEF3BD, 0xFF136C23, 0xFFBDF3D1, 0xFF136C43, 0xFFBDF3E4, 0xFF136C63, 0xFFBDEFF3, 0xFF13556C, 0xFFBDDCF3, 0xFF13356C}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Cylinder-10
    {10, {0xFF136C5C, 0xFFBDF3F3, 0xFF135C6C, 0xFFBDE0F3, 0xFF133C6C, 0xFFBDCCF3, 0xFF131C6C, 0xFFC2BDF3, 0xFF2A136C, 0xFFD5BDF3}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Cylinder-11
    {10, {0xFFBDD1F3, 0xFF13236C, 0xFFBEBDF3, 0xFF23136C, 0xFFD1BDF3, 0xFF43136C, 0xFFE4BDF3, 0xFF63136C, 0xFFF3BDEF, 0xFF6C1354}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Cylinder-12
    {4, {0xFF3C136C, 0xFFE0BDF3, 0xFF5C136C, 0xFFF3BDF3}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Cylinder-13
    {5, {0xFFF3BDE4, 0xFF6C1342, 0xFFF3BDD0, 0xFF6C1322, 0xFFF3BEBD}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Cylinder-14
    {6, {0xFF6C1C13, 0xFFF3CDBD, 0xFF6C3C13, 0xFFF3E0BD, 0xFF6C5D13, 0xFFF3F3BD}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Cylinder-15
    {3, {0xFFFF0000, 0xFFFFFFFF, 0xFFFF0000}, {0.0f, 0.5f, 1.0f}, 1.0f}, // Radial-1
    {4, {0xFFF3E9BD, 0xFF6C6C13, 0xFFE9F3BD, 0xFF4C6C13}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Radial-2
    {5, {0xFF326C13, 0xFFC7F3BD, 0xFF136C13, 0xFFBDF3C7, 0xFF136C33}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Radial-3
    {6, {0xFFBDF3D6, 0xFF136C4C, 0xFFBDF3EA, 0xFF136B6C, 0xFFBDE9F3, 0xFF134B6C}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Radial-4
    {7, {0xFF13526C, 0xFFBDDAF3, 0xFF13326C, 0xFFBDC7F3, 0xFF13136C, 0xFFC8BDF3, 0xFF33136C}, {0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.833f, 1.0f}, 0.0f}, // Radial-5
    {3, {0xFF3F4857, 0xFFFFFFFF, 0xFF3F4857}, {0.0f, 0.5f, 1.0f}, 1.0f}, // Radial-6
    {10, {0xFF66136C, 0xFFF3BDED, 0xFF6C1352, 0xFFF3BDDA, 0xFF6C1332, 0xFFF3BDC6, 0xFF6C1413, 0xFFF3C8BD, 0xFF6C3413, 0xFFF3DBBD}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Radial-7
    {10, {0xFFF3BDCB, 0xFF6C1319, 0xFFF3C4BD, 0xFF6C2D13, 0xFFF3D7BD, 0xFF6C4D13, 0xFFF3EABD, 0xFF6B6C13, 0xFFE9F3BD, 0xFF4A6C13}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Radial-8
    {10, {0xFF6C4613, 0xFFF3E6BD, 0xFF6C6613, 0xFFEDF3BD, 0xFF516C13, 0xFFDAF3BD, 0xFF316C13, 0xFFC6F3BD, 0xFF136C14, 0xFFBDF3C8}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Radial-9
    {4, {0xFFDEF3BD, 0xFF386C13, 0xFFCAF3BD, 0xFF186C13}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // Radial-10
    {5, {0xFF136C26, 0xFFBDF3D3, 0xFF136C46, 0xFFBDF3E6, 0xFF136C67}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // Radial-11
    {6, {0xFF00FF00, 0xFFFF0000, 0xFFFFFF00, 0xFF00FFFF, 0xFF80C0FF, 0xFFFF00FF}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Radial-12
    {10, {0xFF131F6C, 0xFFC0BDF3, 0xFF27136C, 0xFFD3BDF3, 0xFF47136C, 0xFFE6BDF3, 0xFF67136C, 0xFFF3BDEC, 0xFF6C1351, 0xFFF3BDD9}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Radial-13
    {10, {0xFFE2BDF3, 0xFF60136C, 0xFFF3BDF1, 0xFF6C1358, 0xFFF3BDDD, 0xFF6C1338, 0xFFF3BDCA, 0xFF6C1317, 0xFFF3C4BD, 0xFF6C2E13}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Radial-14
    {10, {0xFF6C133F, 0xFFF3BDCE, 0xFF6C131E, 0xFFF3C0BD, 0xFF6C2713, 0xFFF3D3BD, 0xFF6C4713, 0xFFF3E7BD, 0xFF6C6713, 0xFFECF3BD}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Radial-15
    {6, {0xFF246C13, 0xFFBFF3BD, 0xFF136C21, 0xFFBDF3D0, 0xFF136C41, 0xFFBDF3E3}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Screen_1
    {6, {0xFFBDF3DF, 0xFF136C5A, 0xFFBDF3F2, 0xFF135D6C, 0xFFBDE1F3, 0xFF133D6C}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Screen_2
    {6, {0xFF13446C, 0xFFBDD2F3, 0xFF13246C, 0xFFBDBEF3, 0xFF21136C, 0xFFD0BDF3}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // Screen_3
    {8, {0xFF769535, 0xFFDAFDA7, 0xFFDAFDA7, 0xFF769535, 0x009BBB59, 0x00DAFDA7, 0x00769535, 0x009BBB59}, {0.0f, 0.05f, 0.16f, 0.17f, 0.18f, 0.19f, 0.8f, 1.0f}, 1.0f}, // Screen_4
    {10, {0xFF6C1364, 0xFFF3BDE5, 0xFF6C1344, 0xFFF3BDD1, 0xFF6C1324, 0xFFF3BDBE, 0xFF6C2213, 0xFFF3D0BD, 0xFF6C4213, 0xFFF3E3BD}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Screen_5
    {5, {0xFF5B5B5B, 0xFFFFFFBB, 0xFF5B5B5B, 0xFFFFFFBB, 0xFFFFFFBB}, {0.0f, 0.212f, 0.322f, 0.516f, 1.0f}, 1.0f}, // Screen_6
    {10, {0xFF6C3D13, 0xFFF3E1BD, 0xFF6C5E13, 0xFFF2F3BD, 0xFF5A6C13, 0xFFDFF3BD, 0xFF3A6C13, 0xFFCBF3BD, 0xFF1A6C13, 0xFFBDF3C3}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Frame_1
    {10, {0xFFE3F3BD, 0xFF416C13, 0xFFD0F3BD, 0xFF216C13, 0xFFBDF3BF, 0xFF136C25, 0xFFBDF3D2, 0xFF136C45, 0xFFBDF3E5, 0xFF136C65}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Frame_2
    {10, {0xFF136C1E, 0xFFBDF3CE, 0xFF136C3E, 0xFFBDF3E1, 0xFF136C5E, 0xFFBDF2F3, 0xFF135A6C, 0xFFBDDEF3, 0xFF133A6C, 0xFFBDCBF3}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Frame_3
    {10, {0xFFBDF3F0, 0xFF13616C, 0xFFBDE3F3, 0xFF13406C, 0xFFBDCFF3, 0xFF13206C, 0xFFBFBDF3, 0xFF25136C, 0xFFD2BDF3, 0xFF45136C}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // Frame_4
    {8, {0xFF13276C, 0xFFBDC0F3, 0xFF1E136C, 0xFFCEBDF3, 0xFF3E136C, 0xFFE1BDF3, 0xFF5E136C, 0xFFF3BDF2}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // Frame_5
    {8, {0xFF3F136C, 0xFFE2BDF3, 0xFF5F136C, 0xFFF3BDF1, 0xFF6C1358, 0xFFF3BDDE, 0xFF6C1338, 0xFFF3BDCA}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // PathGradient-1
    {8, {0xFFF3BDE2, 0xFF6C133F, 0xFFF3BDCF, 0xFF6C131F, 0xFFF3C0BD, 0xFF6C2613, 0xFFF3D3BD, 0xFF6C4713}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // PathGradient-2
    {5, {0xFF008000, 0xFFFFFF00, 0xFF008000, 0xFFFFFF00, 0xFFFFFF00}, {0.0f, 0.25f, 0.5f, 0.312f, 1.0f}, 1.0f}, // PathGradient-3
    {8, {0xFFF3F1BD, 0xFF5F6C13, 0xFFE2F3BD, 0xFF3F6C13, 0xFFCEF3BD, 0xFF1F6C13, 0xFFBDF3C0, 0xFF136C27}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // PathGradient-4
    {5, {0xFF266C13, 0xFFBFF3BD, 0xFF136C20, 0xFFBDF3CF, 0xFF136C40}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // PathGradient-5
    {8, {0xFFBDF3DE, 0xFF136C59, 0xFFBDF3F1, 0xFF135E6C, 0xFFBDE1F3, 0xFF133E6C, 0xFFBDCEF3, 0xFF131E6C}, {0.0f, 0.143f, 0.286f, 0.429f, 0.571f, 0.714f, 0.857f, 1.0f}, 1.0f}, // PathGradient-6
    {7, {0xFF13456C, 0xFFBDD2F3, 0xFF13256C, 0xFFBDBFF3, 0xFF20136C, 0xFFCFBDF3, 0xFF40136C}, {0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.833f, 1.0f}, 1.0f}, // PathGradient-7
    {7, {0xFFCBBDF3, 0xFF39136C, 0xFFDEBDF3, 0xFF59136C, 0xFFF2BDF3, 0xFF6C135E, 0xFFF3BDE1}, {0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.833f, 1.0f}, 1.0f}, // PathGradient-8
    {10, {0xFF6C1365, 0xFFF3BDE5, 0xFF6C1345, 0xFFF3BDD2, 0xFF6C1325, 0xFFF3BDBF, 0xFF6C2113, 0xFFF3CFBD, 0xFF6C4113, 0xFFF3E3BD}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // PathGradient-9
    {10, {0xFFF3BDC3, 0xFF6C1A13, 0xFFF3CBBD, 0xFF6C3A13, 0xFFF3DFBD, 0xFF6C5A13, 0xFFF3F2BD, 0xFF5E6C13, 0xFFE1F3BD, 0xFF3E6C13}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // PathGradient-10
    {10, {0xFF6C5313, 0xFFF3EEBD, 0xFF656C13, 0xFFE5F3BD, 0xFF456C13, 0xFFD2F3BD, 0xFF246C13, 0xFFBFF3BD, 0xFF136C21, 0xFFBDF3D0}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // PathGradient-11
    {10, {0xFFD6F3BD, 0xFF2B6C13, 0xFFC3F3BD, 0xFF136C1A, 0xFFBDF3CC, 0xFF136C3A, 0xFFBDF3DF, 0xFF136C5A, 0xFFBDF3F2, 0xFF135D6C}, {0.0f, 0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f, 1.0f}, 1.0f}, // PathGradient-12
    {4, {0xFF136C33, 0xFFBDF3DB, 0xFF136C53, 0xFFBDF3EE}, {0.0f, 0.333f, 0.667f, 1.0f}, 1.0f}, // PathGradient-13
    {5, {0xFFBDE9F3, 0xFF134B6C, 0xFFBDD6F3, 0xFF132B6C, 0xFFBDC3F3}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 1.0f}, // PathGradient-14
    {6, {0xFF13136C, 0xFFC8BDF3, 0xFF33136C, 0xFFDBBDF3, 0xFF54136C, 0xFFEEBDF3}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f}, // PathGradient-15
    {10, {0xFF2D96FF, 0xFF50A8FF, 0xFFDDEEFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF80DAE1, 0xFF80DAE1, 0xFF80DAE1, 0xFF80DAE1, 0xFF80DAE1}, {0.0f, 0.2f, 0.4f, 0.7f, 0.71f, 0.72f, 0.82f, 0.92f, 0.95f, 1.0f}, 1.0f}, // Sea
    {10, {0xFF2D96FF, 0xFF50A8FF, 0xFFDDEEFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF00AE57, 0xFF00AE57, 0xFF00AE57, 0xFF00AE57, 0xFF00AE57}, {0.0f, 0.2f, 0.4f, 0.7f, 0.71f, 0.72f, 0.82f, 0.92f, 0.95f, 1.0f}, 1.0f}, // Landscape1
    {10, {0xFF2D96FF, 0xFF50A8FF, 0xFFDDEEFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF808000, 0xFFA8A800, 0xFFBFBF00, 0xFFE1E100, 0xFFE1E100}, {0.0f, 0.2f, 0.4f, 0.7f, 0.71f, 0.72f, 0.82f, 0.92f, 0.95f, 1.0f}, 1.0f}, // Landscape2
};

// The last value of each entry is its block number. For indexes 0 to 45 it equals the entry's own
// index, but from Screen_7 on the two part: Screen_7 to Screen_10 reuse blocks 41 to 44 and
// Frame_6 to Frame_10 reuse blocks 46 to 50. Frame_1, at index 50, therefore points to block 46,
// and Sea, at index 75, to block 66. Editing a shared block changes both presets that point to it.
// The three Conical entries store -1 because they have no block. Callers select an entry by
// position, so reordering the entries changes what an index means.
const GradientPreset g_gradientPresets[81] = {
    {"Circular-1", 4, 19, 0},
    {"Circular-2", 4, 19, 1},
    {"Circular-3", 4, 19, 2},
    {"Circular-4", 4, 19, 3},
    {"Circular-5", 4, 19, 4},
    {"Circular-6", 4, 19, 5},
    {"Circular-7", 4, 19, 6},
    {"Circular-8", 4, 19, 7},
    {"Circular-9", 4, 19, 8},
    {"Circular-10", 4, 19, 9},
    {"Cylinder-1", 2, 26, 10},
    {"Cylinder-2", 2, 27, 11},
    {"Cylinder-3", 2, 28, 12},
    {"Cylinder-4", 2, 29, 13},
    {"Cylinder-5", 2, 30, 14},
    {"Cylinder-6", 2, 30, 15},
    {"Cylinder-7", 2, 30, 16},
    {"Cylinder-8", 2, 30, 17},
    {"Cylinder-9", 2, 30, 18},
    {"Cylinder-10", 2, 30, 19},
    {"Cylinder-11", 2, 30, 20},
    {"Cylinder-12", 2, 30, 21},
    {"Cylinder-13", 2, 30, 22},
    {"Cylinder-14", 2, 30, 23},
    {"Cylinder-15", 2, 30, 24},
    {"Radial-1", 4, 19, 25},
    {"Radial-2", 4, 19, 26},
    {"Radial-3", 4, 19, 27},
    {"Radial-4", 4, 19, 28},
    {"Radial-5", 4, 19, 29},
    {"Radial-6", 4, 19, 30},
    {"Radial-7", 4, 19, 31},
    {"Radial-8", 4, 19, 32},
    {"Radial-9", 4, 19, 33},
    {"Radial-10", 4, 19, 34},
    {"Radial-11", 4, 19, 35},
    {"Radial-12", 4, 19, 36},
    {"Radial-13", 4, 19, 37},
    {"Radial-14", 4, 19, 38},
    {"Radial-15", 4, 19, 39},
    {"Screen_1", 3, 19, 40},
    {"Screen_2", 3, 19, 41},
    {"Screen_3", 3, 19, 42},
    {"Screen_4", 3, 19, 43},
    {"Screen_5", 3, 19, 44},
    {"Screen_6", 3, 19, 45},
    {"Screen_7", 3, 19, 41},
    {"Screen_8", 3, 19, 42},
    {"Screen_9", 3, 19, 43},
    {"Screen_10", 3, 19, 44},
    {"Frame_1", 3, 19, 46},
    {"Frame_2", 3, 19, 47},
    {"Frame_3", 3, 19, 48},
    {"Frame_4", 3, 19, 49},
    {"Frame_5", 3, 19, 50},
    {"Frame_6", 3, 19, 46},
    {"Frame_7", 3, 19, 47},
    {"Frame_8", 3, 19, 48},
    {"Frame_9", 3, 19, 49},
    {"Frame_10", 3, 19, 50},
    {"PathGradient-1", 3, 19, 51},
    {"PathGradient-2", 3, 19, 52},
    {"PathGradient-3", 3, 19, 53},
    {"PathGradient-4", 3, 19, 54},
    {"PathGradient-5", 3, 19, 55},
    {"PathGradient-6", 3, 19, 56},
    {"PathGradient-7", 3, 19, 57},
    {"PathGradient-8", 3, 19, 58},
    {"PathGradient-9", 3, 19, 59},
    {"PathGradient-10", 3, 19, 60},
    {"PathGradient-11", 3, 19, 61},
    {"PathGradient-12", 3, 19, 62},
    {"PathGradient-13", 3, 19, 63},
    {"PathGradient-14", 3, 19, 64},
    {"PathGradient-15", 3, 19, 65},
    {"Sea", 2, 71, 66},
    {"Landscape1", 2, 72, 67},
    {"Landscape2", 2, 73, 68},
    {"Conical_1", 7, 1, -1},
    {"Conical_2", 7, 2, -1},
    {"Conical_3", 7, 3, -1},
};

// Fills stops with the colours, positions and factors of preset index and returns true. On false
// the caller's structure keeps whatever it held before, since nothing is written until the checks
// have passed, so the result has to be tested before stops is used. Example: index 46 is Screen_7,
// whose block number is 41, so the caller gets the same six stops as for Screen_2 at index 41.
bool GradientPresetStops(int32_t index, GradientStops& stops)
{
    // The order of the tests matters: the table is read only once the index is known to be in
    // range, as the || stops at the first true condition. This relies on kGradientPresetCount
    // being no larger than the 81 entries of the table. The last test turns away presets without a
    // block, so indexes 78 to 80 fail here although they are valid presets, and -1 never reaches
    // the block table as a subscript.
    if (index < 0 || index >= kGradientPresetCount || g_gradientPresets[index].nBlock < 0)
        return false;
    // Only negative block numbers have been ruled out by now; the upper end is not tested at run
    // time. Each block number in g_gradientPresets must therefore stay below 69, the size of the
    // block table. The reference avoids copying the block, which is constant and lives as long as
    // the program.
    const GradientPresetBlock& b = kGradientPresetBlocks[g_gradientPresets[index].nBlock];
    // Starting from a fresh value matters when the caller reuses one structure. After a preset
    // with ten stops, loading one with three overwrites only the first three elements, and without
    // this reset the other seven would still hold the earlier preset's values. Members that are
    // not set below also return to their defaults.
    stops = GradientStops();
    stops.nCount = b.nCount;
    // Only the stops in use are copied, not the zero tail of a shorter row. The longest rows have
    // ten stops, so the arrays in GradientStops must hold at least ten elements; a longer row
    // added to the table needs that capacity checked first.
    for (int32_t i = 0; i < b.nCount; ++i) {
        // Colours are passed on unchanged, including the top byte. That byte is 0xFF throughout
        // the table except in the last four stops of Screen_4, where it is 0, so code that drops
        // it would lose the difference between the two halves of that preset.
        stops.aColors[i] = b.aColors[i];
        // Positions are copied as written, neither recomputed from the stop number nor sorted,
        // because some rows are spaced unevenly on purpose of their pattern. Sea, for instance,
        // has white at 0.7 and 0.71 and its next colour at 0.72, which gives a nearly sharp edge
        // instead of a long blend.
        stops.aPositions[i] = b.aPositions[i];
        // The block stores a factor for its last stop only; the stops before it get 1. In
        // Radial-5, with seven stops and a last factor of 0, elements 0 to 5 become 1 and element
        // 6 becomes 0. It is the one row whose last factor is not 1, so a change to this line
        // shows up in that preset alone. The comparison uses the block's own count, so the factor
        // lands on the last used stop and not on the end of the array.
        stops.aFactors[i] = i == b.nCount - 1 ? b.fLastFactor : 1.0f;
    }
    return true;
}
