<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>退出 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>关于 Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隐藏工具栏</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>要停止录像吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>每隔以下时间拍摄一张</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>小时:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分钟:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>张数:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>张数</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>总时间</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>已拍摄</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>要停止定时拍摄吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d小时%d分钟%d秒</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>画板尺寸</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>黑板</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>无法保存 %1</translation>
    </message>
</context>
</TS>
