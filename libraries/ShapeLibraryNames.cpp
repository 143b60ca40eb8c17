#include "libraries/ShapeLibraryNames.h"

CStringArray g_astrToolItemNames;

namespace {
constexpr int kEmptyNames = 100;

// Pages that show another page's list under a title of their own.
struct SharedList {
    int32_t nPage;
    int32_t nListPage;
    const char16_t* pszTitle;
};
constexpr SharedList kSharedLists[] = {
    {106, 95, u"SysML Use Case Diagram"},
    {108, 97, u"SysML State Machine Diagram"},
    {109, 99, u"SysML Sequence Diagram"},
};

// The all-in-one BPMN page: its five pages' lists in this order.
constexpr int32_t kBpmnAllInOnePage = 27;
constexpr int32_t kBpmnParts[] = {22, 23, 24, 26, 25};

// Groups whose every page id shows the one list of the group.
bool IgnoresPageId(int32_t group) { return group == 3 || group == 13 || group == 17; }

bool HasLists(int32_t group)
{
    switch (group) {
    case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 11: case 12: case 13: case 15: case 17: case 18: case 19:
        return true;
    default:
        return false;
    }
}

void AppendList(const ShapeLibraryNameList& list, CStringArray& names)
{
    for (int i = 0; i < list.nCount; ++i)
        names.Add(CString(list.ppszNames[i]));
}

void AppendEmpty(CStringArray& names)
{
    for (int i = 0; i < kEmptyNames; ++i)
        names.Add(CString());
}

// The list of a listed group's page, with shared and combined pages; false when none.
bool AppendPageList(int32_t group, int32_t page, CStringArray& names, CString& title)
{
    if (group == 12 && page == kBpmnAllInOnePage) {
        for (int32_t part : kBpmnParts)
            if (const ShapeLibraryNameList* list = FindShapeLibraryNameList(12, part))
                AppendList(*list, names);
        title = CString(u"BPMN");
        return true;
    }
    if (group == 12)
        for (const SharedList& shared : kSharedLists)
            if (shared.nPage == page) {
                const ShapeLibraryNameList* list = FindShapeLibraryNameList(12, shared.nListPage);
                if (!list)
                    return false;
                AppendList(*list, names);
                title = CString(shared.pszTitle);
                return true;
            }
    const ShapeLibraryNameList* list = nullptr;
    if (IgnoresPageId(group)) {
        for (int i = 0; i < kShapeLibraryNameListCount && !list; ++i)
            if (kShapeLibraryNameLists[i].nGroup == group)
                list = &kShapeLibraryNameLists[i];
    } else {
        list = FindShapeLibraryNameList(group, page);
    }
    if (!list)
        return false;
    AppendList(*list, names);
    title = CString(list->pszTitle);
    return true;
}
}

const ShapeLibraryNameList* FindShapeLibraryNameList(int32_t group, int32_t page)
{
    for (int i = 0; i < kShapeLibraryNameListCount; ++i)
        if (kShapeLibraryNameLists[i].nGroup == group && kShapeLibraryNameLists[i].nPage == page)
            return &kShapeLibraryNameLists[i];
    return nullptr;
}

bool LoadShapeLibraryNames(int32_t group, int32_t page, CStringArray& names, CString& title)
{
    names.RemoveAll();
    if (!HasLists(group)) {
        AppendEmpty(names);
        return false;
    }
    const bool listed = AppendPageList(group, page, names, title);
    if (group == 8)
        AppendEmpty(names);
    return listed;
}
