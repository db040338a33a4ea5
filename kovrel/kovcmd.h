// The command numbers of the program: menus, tool rows, plug-ins and the
// profile know them by number, so a number never changes. Read by the compiler
// and by the resource compiler: #define lines and comments only.
#ifndef KOVREL_KOVCMD_H
#define KOVREL_KOVCMD_H

// File
#define CM_OPEN 101
#define CM_NEWPROJECT 102
#define CM_EXIT 104
#define CM_SAVE 116
#define CM_SAVEAS 117
#define CM_PRINTSETUP 118
#define CM_PRINT 119
#define CM_EXPORT 120
#define CM_IMPORT 121

// Edit
#define CM_COPY 122
#define CM_CUT 123
#define CM_PASTE 124
#define CM_PASTELINK 125
#define CM_DELETE 126
#define CM_SELECTALL 127
#define CM_DESELECT 128
#define CM_RENAME 129
#define CM_PROPERTIES 130
#define CM_NEWOBJECT 131
#define CM_RENAMEOBJECT 133
#define CM_DUPLICATE 158
// In the text-document window's menu; it does nothing yet.
#define CM_AUTOLIST 182
#define CM_SORT 184
#define CM_EDITPARAMS 188
#define CM_UNDO 215
#define CM_REPLACE 220

// Modes and drawing tools of the graphic windows
#define CM_ENTERCOORD 103
#define CM_ENDMODE 106
#define CM_LINE 107
#define CM_ARC 108
#define CM_RECT 109
#define CM_CIRCLE 110
#define CM_TEXT 111
#define CM_ORIGIN 147
#define CM_FILLRECT 192
#define CM_RULER 208
#define CM_REGION 217

// View
#define CM_FITWINDOW 135
#define CM_ZOOMIN 136
#define CM_ZOOMOUT 137
#define CM_GRIDPARAMS 138
#define CM_UNITS 139
#define CM_REDRAW 160
#define CM_DOCPARAMS 168
#define CM_ZOOMAREA 171
#define CM_SHOWGRID 216
#define CM_GUIDEPANE 211
#define CM_PROJECTPANE 212

// Symbols and parts
#define CM_SYMBOLPIN 145
#define CM_DESIGNATOR 146
#define CM_PINOUT 167
#define CM_PARTPIN 169
#define CM_PADS 194

// Sheets
#define CM_COMPONENT 148
#define CM_NET 149
#define CM_DISCONNECT 150
#define CM_BOARDAREA 151
#define CM_BUS 152
#define CM_NETNAME 157
#define CM_RENUMBER 170
#define CM_NUMBER 175
#define CM_SYMBOLPARAMS 176
#define CM_CALCULATE 177
#define CM_NETLIST 183
#define CM_MOVEIDENT 185
#define CM_NETMODE 186
#define CM_ONEPACKAGE 189
#define CM_MOVEBYDESIGNATOR 190
#define CM_MASK 191
#define CM_PICKCOMPONENT 219

// Boards
#define CM_MOVEPART 173
#define CM_GROUP 196
#define CM_ARRANGE 197
#define CM_EDITTRACKS 199
#define CM_POLYGON 201
#define CM_TRACK 202
#define CM_LINEARDIM 203
#define CM_DIAMETERDIM 204
#define CM_VIA 206
#define CM_INSERTPART 207
#define CM_PLACEMENT 209

// Tools and help
#define CM_ENVIRONMENT 153
#define CM_LAYERS 154
#define CM_HELPCONTENTS 163
#define CM_HELPCONTEXT 164
#define CM_HELPSEARCH 165
#define CM_ABOUT 166
#define CM_PROGRAMS 174
#define CM_USERS 210
#define CM_FONTS 214

// Project
#define CM_PROJECTDOCTOR 198
#define CM_NUMBERSHEETS 221
#define CM_REMARKS 222

// The table window's menu
#define CM_MARKSTART 594
#define CM_MARKEND 595
#define CM_REPEATVALUE 596
#define CM_PICKVALUE 597
#define CM_CREATEVALUE 598
#define CM_ADDRECORD 600
#define CM_DELETERECORD 601

// The master window to its pages (the argument is the lParam); CM_COMMIT writes
// what a page holds apart from the model back into its document.
#define CM_SETOBJECT 3025
#define CM_ISOBJECT 3026
#define CM_GETLASTUSE 3027
#define CM_ACTIVATE 3028
#define CM_DEACTIVATE 3029
#define CM_ISPROJECT 3030
#define CM_COMMIT 3031
// A project is about to be saved: the pages write their edits into it.
#define CM_UPDATEPROJECT 7501
#define CM_BROWSEPLACEMENT 7502

#endif
