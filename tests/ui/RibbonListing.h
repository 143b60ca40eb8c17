#pragma once
// The ribbon's content as the product defines it, copied word for word: every category,
// panel, control and drop-down entry with its label, identifier name and number, in order.
// Separators, groups and kinds are words here; only quoted labels and named numbers count.
inline constexpr const char* kRibbonListing = R"listing(
- "&New" `ID_NEW_POST` 98
- "New from Template" `ID_FILE_NEWFROMTEMPLATE` 34065
- "Open" `ID_OPEN_POST` 99
- "Save" `ID_SAVE_POST` 97
- "Save As" `ID_FILE_SAVE_AS` 57604
- "Save As Image" `IDC_SAVEIMAGE` 926 (its menu entry shows the shortcut text "CTRL+B")
- "Output to PDF" `IDC_PDF` 107
- "Import" `ID_FILE_IMPORT` 33964
- "Export" `ID_FILE_EXPORT` 33965
- "Page Setup" `IDC_PAGESETUP` 95
- "Print" `ID_FILE_PRINT` 57607
- "Print Setup" `ID_FILE_PRINT_SETUP` 57606
- "Opt&ion" `ID_TOOLS_OPTIONS` 33698
- "Exit" `ID_APP_EXIT` 57665

Category "Home":

- Panel "Selection":
  - "Selection" `IDC_DESELECTION` 953
- Panel "Clipboard":
  - "Copy" `ID_EDIT_COPY` 57634
  - "Paste" `ID_EDIT_PASTE` 57637
  - "Cut" `ID_EDIT_CUT` 57635
- Panel "Color":
  - colour button "Fill" `IDC_SOLIDFILL` 32992: "Color Table" `IDC_COLORTABLE` 34761, "No Fill" `IDC_NOTFILL` 32981
  - colour button "Line" `IDC_OBJECTLINECOLOR` 739: "No Outline" `IDC_REMOVEOBJECTBORDER` 34626
  - colour button "Shadow" `IDC_OTHERCOLOR` 34244: "No Shadow" `IDC_REMOVESHADOW` 34471
- Panel "Outline":
  - gallery "Line Width" `IDC_OBJECTBORDERWIDTH` 736
  - gallery "Line Style" `IDC_OBJECTBORDERTYPE` 737
  - gallery "Arrowhead" `IDC_EDITARROWSTYLE` 33308
- Panel "Text Format":
  - group: font box `IDC_TEXTFONTNAME` 34574, combo box `ID_FONTSIZE` 34449, `IDC_FONTBOLD` 702, `IDC_FONTITALIC` 703, `IDC_FONTUNDERLINE` 704
  - group: `IDC_TEXTALIGNLEFT` 707 ["Left" `IDC_TEXTALIGNLEFT` 707, "Right" `IDC_TEXTALIGNRIGHT` 708, "Center" `IDC_TEXTALIGNCENTER` 709, "Justify" `IDC_TEXTALIGNJUSTIFY` 712, "Hypthnation Justify" `IDC_HJUSTIFY` 570], `IDC_ORIGINALLS` 33038 ["Original" `IDC_ORIGINALLS` 33038, "1.5" `IDC_ONEANDHALFLS` 33034, "2.0" `IDC_TWOTIMESLS` 33035, "2.5" `IDC_TWOANDHALFLS` 33036, "3.0" `IDC_TRITIMESLS` 33037], `IDC_BULLETANDNUMBERING` 34587 ["1." `IDC_TEXTNUMBERING1` 33436, "1)" `IDC_TEXTNUMBERING2` 33435, "A." `IDC_TEXTNUMBERING3` 33437, "a)" `IDC_TEXTNUMBERING4` 33438, `IDC_TEXTBULLET1` 33483, `IDC_TEXTBULLET2` 33484, `IDC_TEXTBULLET3` 33486, `IDC_TEXTBULLET4` 33487, `IDC_TEXTBULLET5` 33488, `IDC_TEXTBULLET6` 33489, `IDC_TEXTBULLET7` 33490, `IDC_TEXTBULLET8` 33491, `IDC_TEXTBULLET9` 33492, `IDC_TEXTBULLET10` 33493, `IDC_TEXTBULLET11` 33494, `IDC_TEXTBULLET12` 33495, `IDC_TEXTBULLET13` 33502, `IDC_TEXTBULLET14` 33503, `IDC_TEXTBULLET15` 33505, `IDC_TEXTBULLET16` 33504], `IDC_PARAGRAPHINDENT` 524 ["Frist Line Indent" `IDC_PARAGRAPHINDENT` 524, "Increase paragraph spacing" `IDC_PARAGRAPHSPACEINCREASE` 523, "Decrease Paragraph Spacing" `IDC_PARAGRAPHSPACEDECREASE` 527], `ID_FIRSTLETTERSINK_NOSINK` 33393 ["No Sink" `ID_FIRSTLETTERSINK_NOSINK` 33393, "Sink 1 row" `ID_FIRSTLETTERSINK_SINK1ROWS` 33392, "Sink 2 rows" `ID_FIRSTLETTERSINK_SINK2ROWS` 33387, "Sink 3 rows" `ID_FIRSTLETTERSINK_SINK3ROWS` 33388, "Sink 4 rows" `ID_FIRSTLETTERSINK_SINK4ROWS` 33389, "Sink 5 rows" `ID_FIRSTLETTERSINK_SINK5ROWS` 33390, "Bold" `ID_PARAGRAPH_FIRSTLETTERBOLD` 33635, "Color" `ID_PARAGRAPH_FIRSTLETTERCOLOR` 33653, "Move up" `ID_FIRSTLETTER_MOVEUP` 33647, "Move down" `ID_FIRSTLETTER_MOVEDOWN` 33648, "Move left" `ID_FIRSTLETTER_MOVELEFT` 33649, "Move right" `ID_FIRSTLETTER_MOVERIGHT` 33650, "Decrease size" `ID_FIRSTLETTER_DECREASESIZE` 33646, "Increase Size" `ID_FIRSTLETTER_INCREASESIZE` 33645, "Decrease Gap" `ID_FIRSTLETTER_DECREASEGAP` 33652, "Increase Gap" `ID_FIRSTLETTER_INCREASEGAP` 33651], `IDC_WRAPTEXTAROUNDIMAGE1` 1810 ["Up left" `IDC_WRAPTEXTAROUNDIMAGE1` 1810, "Left side" `IDC_WRAPTEXTAROUNDIMAGE2` 1811, "Right side" `IDC_WRAPTEXTAROUNDIMAGE3` 1812, "Middle" `IDC_WRAPTEXTAROUNDIMAGE4` 1813, "No wrap" `IDC_WRAPTEXTAROUNDIMAGE5` 1814]
  - `IDC_SEARCH` 94
- Panel "Object":
  - "Shape": "Basic Shapes" `IDC_RECTANGLE` 741, "Banners" `IDC_BANNER` 166, "Shields" `IDC_SHIELD` 361, "Star Shapes" `IDC_STAR` 34153, "Block Arrowhead" `IDC_BLOCKARROW` 160, "Callout" `IDC_CALLOUT` 34584, "Swirl" `IDC_SWIRLSHAPE` 34618, "Plant" `IDC_PLANT` 34576, "Symbols" `IDC_SYMBOL` 34578
  - "Curve" `IDC_DRAWCURVE` 121
  - "Text": "Plain Text" `IDC_TEXT` 935, separator, "Art Text" ["Filled Style" `IDC_TEXTFILLSTYLE` 34198, "Wrap Style" `IDC_TEXTWRAPSTYLE` 34199, "3D Style" `IDC_TEXT3DSTYLE` 34147], separator, "Symbol Character" `IDC_DRAWCHARACTER` 734
  - "Table" `IDC_CREATETABLE` 778
  - "Chart": "2D Chart" `IDC_2DCHART` 34155, "3D Chart" `IDC_3DCHART` 34156
  - "Picture" `IDC_INSERTIMAGE` 33903
  - "Library" `ID_TOOLBOX_DRAGDROP` 33995
  - "Diagram": "Flow Chart" `IDC_FLOWCHART` 34167 ["Flow Chart" `IDC_FLOWCHART` 34167, "Data Flow" `IDC_DATAFLOW` 34183, "SDL Diagram" `IDC_SDLDIAGRAM` 34184, "EPC Diagram" `IDC_EPC` 34190, "FTA Diagram" `IDC_FTA` 34191, "TQM Diagram" `IDC_TQM` 34192, "VSM Diagram" `IDC_VSM` 34193, "Audit Diagram" `IDC_AUDITDIAGRAM` 34194, "Cause Effect Diagram" `IDC_CAUSEEFFECT` 34189, separator, "Mind Map Diagram" `IDC_MINDMAP` 34188, "Organization Chart" `IDC_ORGANIZATION` 34166], "Software Design" `IDC_UMLCLASS` 34541 ["Custom Requirement" `IDC_UMLREQUIREMENT` 34650, "UML Class Diagram" `IDC_UMLCLASS` 34541, "UML Object Diagram" `IDC_UMLOBJECT` 34542, "UML Component Diagram" `IDC_UMLCOMPONENT` 34543, "UML Profile Diagram" `IDC_UMLPROFILE` 34649, "UML Deployment Diagram" `IDC_UMLDEPLOYMENT` 34545, "UML Package Diagram" `IDC_UMLPACKAGE` 34639, "UML Usecase Diagram" `IDC_UMLUSECASE` 34546, "UML Activity Diagram" `IDC_UMLACTIVITY` 34547, "UML Sequence Diagram" `IDC_UMLSEQUENCE` 34544, "UML State Machine Diagram" `IDC_UMLSTATEMACHINE` 34548, "UML Collaboration Diagram" `IDC_UMLCOLLABORATION` 34549, "UML Composite Diagram" `IDC_UMLCOMPOSITE` 34637, "UML Interaction Diagram" `IDC_UMLINTERACTION` 34638, "UML Timing Diagram" `IDC_UMLTIMING` 34636, separator, "SysML Requirement" `IDC_SYSMLREQUIREMENT` 34643, "SysML Internal Block" `IDC_INTERNALBLOCK` 34641, "SysML Parametic" `IDC_SYSMLPARAMETIC` 34642, "SysML BlockDiagram" `IDC_SYSMLBLOCK` 34640, "SysML Sequence" `IDC_SYSMLSEQUENCE` 34645, "SysML StateMachine" `IDC_SYSMLSTATEMACHINE` 34647, "SysML Activity" `IDC_SYSMLACTIVITY` 34644, "SysML Uase Case" `IDC_SYSMLUASECASE` 34646, "SysML Package" `IDC_SYSMLPACKAGE` 34648], "BPMN" `ID_BUTTON4` 34462 ["Activity" `IDC_BPMNACTIVITY` 34160, "Event" `IDC_BPMNEVENT` 34161, "Gateway" `IDC_BPMNGATEWAY` 34164, "Connector" `IDC_BPMNCONNECTOR` 34162, "Other" `IDC_BPMNOTHER` 34163, separator, "All in One" `IDC_BPMNALLINONE1` 34627], "Marketing Chart" `IDC_MARKETINGCHART1` 34598 ["Circular Chart" `IDC_MARKETINGCHART1` 34598, "Matrix Diagram" `IDC_MARKETINGCHART2` 34597, "Step Chart" `IDC_MARKETINGCHART3` 34585, "5S Methodology" `IDC_MARKETINGCHART5` 34600, "Pyramid Chart" `IDC_MARKETINGCHART4` 34599, "List Chart" `IDC_MARKETINGCHART6` 34602, "Venna" `IDC_MARKETINGCHART7` 34603, "Marketing Curve" `IDC_MARKETINGCHART8` 34487], "Network Diagram" `ID_BUTTON3` 34469 ["Computers" `IDC_COMPUTER` 34186, "Network" `IDC_NETWORK` 33947, "Accessories" `IDC_ACCESSORY` 34592], "Project Management" `ID_BUTTON7` 34154 ["Gantt Chart" `IDC_GANTTCHART` 34655, "Timeline" `ID_STIMELINE` 34679, "Calendar" `IDC_CALENDAR` 960, "Pert Chart" `IDC_PERT` 34678, "QFD Diaram" `IDC_SIXSIGMA` 34463, "Decision Tree" `IDC_DECISIONTREE` 34480], "Database Design" `IDC_CHENERD` 34630 ["Chen ERD" `IDC_CHENERD` 34630, "Entity Relationship" `IDC_ENTITY` 34632, "Object Relationship" `IDC_OBJECTRELATION` 34631, "Martin ERD" `IDC_MARTINERD` 34635, "Express-G" `IDC_EXPRESS` 34633, "ORM" `IDC_ORM` 34634], "2D Shape" `IDC_CHARTCOMMONSHAPE` 34580, "3D Shape" `IDC_CHARTCOMMONSHAPE2` 34615, "Connector" `IDC_CONNECTOR` 34169
  - "Wire Frame": "Android" `IDC_ANDROIDICON` 34651, "Apple" `IDC_APPLEICON` 34652, "Windows UI" `IDC_WINDOWSGUIICON` 34654, "Web Page" `IDC_WEBPAGEICON` 34653
  - "Floor Plan": "Wall Window" `IDC_FPWALLWINDOW` 34174, "Furniture" `IDC_FPFURNITURE` 34175, "Kitchen Bathroom" `IDC_FPKITCHEN` 34176, "Office Layout" `IDC_FPOFFICELAYOUT` 34177, "Electrical" `IDC_FPELECTRICAL` 34178, "Building Core" `IDC_FPBUILDINGCORE` 34179, "Planting" `IDC_FPPLANTING` 34180, separator, "Dimension" `IDC_DIMENSION` 33948
  - "Map": "3D Directional Map1" `IDC_3DDIRECTIONMAP` 34196, "3D Directional Map2" `IDC_DIRECTIONMAP2` 34612, "Transportation" `IDC_TRANSPORTATION` 34233, "Road Sign" `IDC_ROADSIGN` 34613, "Recreation Symbol" `IDC_RECREATIONSYMBOL` 34614, "2D Vector Map" ["Africa" `IDC_AFRICA` 34469, "Asia" `IDC_ASIACOUNTRY` 34625, "Eroup" `IDC_EROUPCOUNTRY` 34629, "North America" `IDC_NORTHAMERICA` 34462, "South America" `IDC_SOUTHAMERICA` 34610, "Oceania" `IDC_OCEANIA` 34628, "Global Map" `IDC_WORLD` 34154, "World Map" `IDC_WORLDMAP` 34611]
  - "Science": "2D Geometry" `IDC_2DGEOMETRY` 34682, "3D Geometry" `IDC_3DGEOMTRY` 34202, "Math Curves" `IDC_MATHCURVE` 34684, "Math Symbols" `IDC_MATHSYMBOLS` 34688, "Greek Letters" `IDC_GREEKALPHABET` 34689, separator, "Aromatics" `IDC_MOLECULEMODEL` 34687, "Chemical formula" `IDC_CHEMICALFORMULA` 34686, "3D Chemical Structure" `IDC_CHEMICALLABEQUIPMENT` 34685, "Laboratory Equipment_1" `IDC_MOLECULE3D` 34690, "Laboratory Equipment 2" `IDC_LABEQUIPMENT2` 34691, separator, "Mechanics" `IDC_MECHANICS` 34693, "Optics" `IDC_OPTICS` 34692, "Electric Circuit" `IDC_ELECTRICCIRCUIT` 34694, "Electromagnetism" `IDC_MAGANETISM` 34695
  - "Engineering" (a menu button whose two entries have neither label nor command)
- Panel "Misc":
  - "Zoom": "Zoom In" `IDC_ZOOMIN` 929, "Zoom Out" `IDC_ZOOMOUT` 931, "Zoom Original" `IDC_ZOOMORG` 930
  - "Rotate": "Rotate Angle" `IDC_ROTATEANGLE` 955, "Rotate Left" `IDC_ROTATELEFT` 921, "Rotate Right" `IDC_ROTATERIGHT` 922, "Mirror" `IDC_MIRROROBJECT` 1150, "Flip" `IDC_FLIPOBJECT` 957
  - "Group": "Group" `IDC_GROUPOBJECTS` 113, "Ungroup" `IDC_UNGROUPOBJECTS` 114, "Lock" `IDC_LOCKOBJECT` 720, "Unlock" `IDC_UNLOCKOBJECT` 721
  - "Align": "Left" `IDC_ALIGNLEFT` 941, "Right" `IDC_ALIGNRIGHT` 942, "Top" `IDC_ALIGNTOP` 940, "Bottom" `IDC_ALIGNBOTTOM` 939, "V-Center" `IDC_ALIGNVCENTER` 91, "H-Center" `IDC_ALIGNHCENTER` 90, "Center" `IDC_ALIGNCENTER` 140, "Same width" `IDC_SAMEWIDTH` 273, "Same height" `IDC_SAMEHEIGHT` 274, "Crossing space" `IDC_CROSSSPACING` 33619, "Down spacing" `IDC_DOWNSPACING` 33620
  - "Z-Order": "Layer Top" `IDC_BRINGTOLAYERFRONT` 33931, "Layer Bottom" `IDC_SENDTOLAYERBOTTOM` 33928, "One-step Forward" `IDC_BRINGONESTEPFRONT` 963, "One-step Backward" `IDC_SENDONESTEPBACK` 964, "Page Front" `IDC_BRINGTOFRONT` 937, "Page Back" `IDC_SETTOBACK` 938
  - "Style brush" `IDC_STYLEBRUSH` 34353

Category "Design":

- Panel "Selection":
  - "Selection" `IDC_DESELECTION` 953
- Panel "Uno/Redo":
  - "Undo" `ID_EDIT_UNDO` 57643
  - "Redo" `ID_EDIT_REDO` 57644
- Panel "Tools":
  - "Edit Path" `IDC_EDITCURVEPOINTS` 33285
  - "Weld" `IDC_CONVERTTOSHAPE` 33212
  - "Knife" `IDC_SPLITCURVEOBJECT` 33743
  - "Delete Segment" `IDC_CUTOFFSEGMENT` 122
  - "Interactive Fill" `IDC_ACTIVEFILL` 33818
- Panel "Operation":
  - "Unite" `ID_COMBINEAS_ADD` 33516
  - "Intersect" `ID_COMBINEAS_INTERSECTION` 33515
  - "Subtract" `ID_COMBINEAS_SUBTRACT` 33526
  - "Exclude" `ID_COMBINEAS_EXCLUDE` 33518
  - "Combine" `IDC_COMBINEOBJECT` 33753
  - "Clip" `ID_COMBINEAS_REPLACE` 33522
  - "Relase Clip" `ID_COMBINEAS_RELEASE` 33520
- Panel "Besizer Curve":
  - "Close Path" `IDC_CLOSECURVEPATH` 33296: "Open Curve" `IDC_OPENCURVEPATH` 33295, "Close Path" `IDC_CLOSECURVEPATH` 33296, "Reverse Path" `IDC_REVERSECURVEPATH` 33713, "Add Node" `IDC_ADDCURVEPOINT` 33293, "Remove Node" `IDC_DELETECURVEPOINT` 33294, "Make Corner" `IDC_MAKECORNERMOVE` 33679, "Make Straight Line" `IDC_MAKESTRAIGHTLINE` 33683, "Symmetry Node" `IDC_CURVESYMTRYPOINT` 33723
- Panel "Palette":
  - colour button `IDC_PALATTE` 34550
- Panel "Brush":
  - gallery "Brush" `IDC_BRUSH` 260
  - edit box "Width" `IDC_BRUSHWIDTH` 34561
- Panel "Layer Manager":
  - "Layer Manager" `IDC_LAYERMANAGER` 33863
- Panel "Parameter":
  - "Shape Parameter" `IDC_PARAMETERS` 34582

Category "Effect":

- Panel "Gradient Fill":
  - gallery "Gradient" `IDC_PATHGRADIENTFILL` 723: "Custom" `IDC_CUSTOMGRADIENTFILL` 34151, "Preset" `IDC_PRESETFILL` 33410
- Panel "Pattern Fill":
  - gallery "Pattern" `IDC_HATCHFILL` 34478: "Custom" `IDC_PATTERNFILL` 1008
- Panel "Texture Fill":
  - gallery "Texture" `IDC_TEXTUREFILL0` 34479: "Custom" `IDC_TEXTUREFILL` 32980
- Panel "Shadow":
  - gallery "Shadow" `IDC_DRAWHARDSHADOW` 32984: "Drop Shadow" `IDC_DRAWSOFTSHADOW` 32985, "Cast Shadow" `IDC_DRAWCASTSHADOW` 33226
- Panel "Bevel":
  - gallery "Bevel" `IDC_BEVELSHADOW` 33229: "Custom" `IDC_BEVELSHADOWCUSTOM` 34455
- Panel "Glossy":
  - gallery "Gloss" `IDC_GLOSSYEFFECT` 33408
- Panel "3D Effect":
  - gallery "3D" `IDC_3DEFFECT` 498: "3D Extrude" `IDC_3DEXTRUDE` 33813, "3D Fancy" `IDC_3DFANCY` 34095
- Panel "Quick Style":
  - gallery "Embedded" `IDC_DIRECTSTYLE` 34476

Category "Table":

- Panel "General":
  - "Style" `IDC_TABLE_SELECTTABLE` 32927
  - "Color" `IDC_TABLECOLORSELECTION` 300
  - "Font" `IDC_TABLE_EDITTABLEFONT` 306
  - "Line Style" `IDC_TABLE_LINESTYLE` 305
  - "Alignment" `IDC_TABLE_ALIGNMENT` 32932
  - "Row Height" `IDC_TABLE_ROWHEIGHT` 33076
  - "Column Width" `IDC_TABLE_EDITCOLUMNWIDTH` 32956
- Panel "Operations":
  - "Add Row" `IDC_TABLE_APPENDROW` 34520
  - "Add Column" `IDC_TABLE_ADDCOLUMN` 33074
  - "Insert Row" `IDC_TABLE_INSERTROW` 33070
  - "Insert Column" `IDC_TABLE_INSERTCOL` 33071
  - "Delete Row" `IDC_TABLE_DELETEROW` 33077
  - "Delete Column" `IDC_TABLE_DELETECOLUMN` 33078
- Panel "Cell":
  - "Merge Cells" `IDC_TABLE_MERGECELLS` 33371
  - "Split Cell" `IDC_TABLE_SPLITCELL` 33370
  - "Cell Appearance" `IDC_CELLAPPEARANCE` 34589: "Bold" `ID_CELLFONTBOLD` 2891, "Italic" `ID_CELLFONTITALIC` 2892, "Bold and Italic" `ID_CELLFONTBOLDITALIC` 2893, "Underline" `ID_CELLFONTUNDERLINE` 2896, "Background Color" `IDC_FORMTABLECELLFILLED` 2895, "Font Color" `ID_CELLFONTCOLOR` 2890, "Align Left" `ID_CELLTEXTALIGNLEFT` 34526, "Align Center" `ID_CELLTEXTALIGNCENTER` 34527, "Align Right" `ID_CELLTEXTALIGNRIGHT` 34528, "Align Top" `IDC_FORMTABLETEXTALIGNTOP` 33380, "Align Middle" `IDC_FORMTABLETEXTALIGNMID` 33381, "Align Bottom" `IDC_FORMTABLETEXTALIGNBOTTOM` 33382, "Increase Font Size" `IDC_INCREASECELLFONTSIZE` 33383, "Decrease Font Size" `IDC_DECREASECELLFONTSIZE` 33384, "Insert Symbol" `ID_INSERTSYMBOL` 1806, "Reset toDefault Style" `ID_CELLFONTINDEFAULT` 2894
- Panel "Title Style":
  - "Head Style" `IDC_TABLE_TITLESHAPE1` 33534: "Transparent" `IDC_TABLE_TITLESHAPE1` 33534, "Round Rectangle" `IDC_TABLE_TITLESHAPE3` 33536, "Rectangle" `IDC_TABLE_TITLESHAPE2` 33535
  - "Subheading Style" `IDC_TABLEDATAINPUT` 304
- Panel "Import":
  - "Import" `IDC_TABLE_IMPORT` 33364
- Panel "Generate Chart":
  - "Data Visualization" `IDC_TABLE_CREATECHART` 34001

Category "Chart":

- Panel "Chart":
  - "Style" `IDC_CHART_CHARTTYPE` 310
  - "Color" `IDC_CHART_CHARTCOLOR` 309
  - "Font" `IDC_CHARTFONT` 33081
  - "Options" `IDC_CHART_OPTIONS` 33549
  - "Line Style" `IDC_CHART_CHARTLINESTYLE` 32939
  - "Position" `IDC_CHART_POSITION` 33665
  - "Edit Label" `IDC_CHART_EDITLABEL` 33552
  - "Edit Data" `IDC_CHART_DATAEDIT` 312
- Panel "Business and Organization Chart":
  - "Add Branch" `IDC_TABLE_APPENDROW` 34520
  - "Remove Branch" `IDC_TABLE_DELETEROW` 33077
  - "Add Arrowhead" `IDC_APPLYARROWHEAD` 33309
  - "Remove Arrowhead" `IDC_DELETEARROWHEAD` 33318
  - "Reverse Arrowhead" `IDC_REVERSEARROWHEAD` 33282
  - "Apply Image" `IDC_FORMTABLEAPPLYPICTURE` 33343

Category "Picture":

- Panel "Rotate":
  - "Rotate Left" `IDC_ROTATELEFT` 921
  - "Rotate Right" `IDC_ROTATERIGHT` 922
  - "Rotate Angle" `IDC_ROTATEANGLE` 955
  - "Mirror" `IDC_MIRROROBJECT` 1150
  - "Flip" `IDC_FLIPOBJECT` 957
- Panel "Reshape":
  - "Ellipse" `IDC_INELLIPSESHAPE` 969
  - "Round Rect" `IDC_INROUNDRECTANGLE` 970
  - "Clip Image" `IDC_CLIPIMAGE` 33759
  - "Resample" `IDC_RESIZEIMAGE` 959
- Panel "Border Style":
  - "Add Border" `IDC_IMAGEBORDER` 961
  - "Add Frame" `IDC_IMAGEFRAME` 32901
- Panel "Effect":
  - "Shadow" `IDC_ADDSHADOW` 968
  - "Fade Edge" `IDC_SKEWIMAGE` 958
- Panel "Color":
  - "Lighten" `IDC_IMAGE_LIGHTEN` 947
  - "Darken" `IDC_IMAGE_DARKEN` 946
  - "More Contrast" `IDC_IMAGE_MORECONTRAST` 949
  - "Less Saturation" `IDC_IMAGE_LESSCONTRAST` 948
  - "More Saturation" `IDC_MORESATURATION` 268
  - "Less Saturation" `IDC_LESSSATURATION` 269
  - "Color Balance" `IDC_IMAGECOLORBALANCE` 506
  - "Gray scale" `IDC_GRAYSCALE` 749

Category "Page":

- Panel "Setup":
  - "Page Setup" `IDC_PAGESETUP` 95
  - "Canvas" `IDC_CANVAS` 34616
  - "Ruler and Grid" `IDC_RULERGRIDVALUE` 34619
  - "Guide Line" `IDC_GUIDELINEVALUE` 34620
  - "Backup" `IDC_BACKUPVALUE` 34621
  - "Undo/Redo Steps" `IDC_UNDOREDOVALUE` 34622
- Panel "Defaults":
  - colour button "Fill" `IDC_DEFAULTFILLCOLOR` 34601
  - "Chart Series" `IDC_DEFAULTCHARTCOLOR` 34604
  - "Curve Smoothing" `IDC_FREEHANDVALUE` 34623
  - "Arrowhead Style" `IDC_ARROWHEADVALUE` 34624

Category "Tools":

- Panel "Barcode":
  - "Barcode" `IDC_BARCODE` 33956
- Panel "Annotate GIF":
  - "Annotate GIF" `IDC_ANNOTATEGIF` 34573
- Panel "Spelling Check":
  - "Spelling" `IDC_SPELLINGCHECK` 102

Category "Help":

- Panel "Help ":
  - "Help" `ID_HELP` 57670
)listing";
