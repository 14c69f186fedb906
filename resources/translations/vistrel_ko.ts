<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Vistrel 종료</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1을(를) 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>저장 폴더 “%1”을(를) 사용할 수 없습니다. %2에 저장합니다.</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>카메라 파일을 사용할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%2의 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>드로잉 보드</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Vistrel 정보</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>도구 막대 숨기기</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>셀프 타이머</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>셀프 타이머: 촬영한 수 / 전체 촬영 수</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>녹화를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>셀프 타이머</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>촬영 간격</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>분:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>초:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>매수:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>매수</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>총 시간</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>촬영한 매수</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>셀프 타이머를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d시간 %d분 %d초</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>증가</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>감소</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>보드 크기</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>칠판</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>연필</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>선 색상</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>채우기 색상</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>선 굵기</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>이미지 파일 가져오기</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>이미지 파일 내보내기</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>마이크:</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>오디오 형식:</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>동영상 품질:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>전원 주파수:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>미리보기 시작</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>새 언어는 다음 실행 시 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>높음 (너비 최대 1920)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>보통 (너비 최대 1280)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>낮음 (너비 최대 640)</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureBottomToolbar</name>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>녹화 시간</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>셀프 타이머</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>화면 채우기</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>이미지 조정</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>이미지 조정</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>화이트 밸런스 온도</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>미리보기 시작</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>카메라가 중지되었습니다.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>화이트 밸런스 온도</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>화이트 밸런스 모드</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>이 폴더에 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>동영상을 “%1”에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>다른 폴더 선택…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>응용 프로그램 아이콘</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Vistrel 정보</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>배경 색상:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경 색상</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>켜진 버튼 색상:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>켜진 버튼 색상</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>눌린 버튼 색상:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>눌린 버튼 색상</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>마우스를 올렸을 때 테두리 색상:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>마우스를 올렸을 때 테두리 색상</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>도구 모음 색상:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>도구 모음 색상</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>도구 모음 불투명도:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>도구 모음 불투명도</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNColorSetting</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageExportController</name>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>센티미터</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>너비와 높이 바꾸기</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>용지 미리 보기</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>내보내기가 아직 진행 중입니다</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>끝날 때까지 기다린 다음 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>내보낼 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>먼저 사진을 찍거나 그림을 여십시오.</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>파일을 쓰지 않았습니다: 알 수 없는 형식입니다.</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>PDF, TIFF, JPEG 또는 PNG를 선택하고 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>파일을 쓰지 않았습니다: 용지 크기가 너무 작습니다.</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>0보다 큰 너비와 높이를 입력하고 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>페이지를 내보내는 중…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>페이지를 내보냈습니다</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>페이지를 %1(으)로 인코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>더 작은 용지 크기나 다른 형식을 선택하고 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>페이지를 “%1”(으)로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1. 다른 폴더를 선택하거나 공간을 확보한 다음 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>검색 가능 (텍스트 인식)</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>검색 가능</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>기본 언어</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>보조 언어</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>파일을 쓰지 않았습니다: 텍스트 인식용 언어 데이터를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>다른 언어를 선택하거나 텍스트 인식 없이 내보내십시오.</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>내보내기 취소됨</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>텍스트를 인식하는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>검색 가능한 PDF</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>문서 내보내기</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>문서를 내보내는 중…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>문서를 내보냈습니다</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>%2페이지 중 %1페이지 인식 중…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>첫 번째 언어:</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>첫 번째 언어</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>두 번째 언어:</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>두 번째 언어</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>인식 진행률</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>인식된 텍스트</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>인식 상태</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>텍스트 저장…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>텍스트 저장</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- 문자 인식 중입니다. 잠시 기다려 주십시오 !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>%1 언어 데이터를 불러올 수 없습니다. Vistrel을 다시 설치하거나 다른 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>인식이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>텍스트 저장</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>인식된 텍스트 저장</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>텍스트를 &quot;%1&quot;(으)로 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>선명하게</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>회색 문서</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>반전된 문서</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>선명도 반경</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>선명도 강도</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>색상 반전</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>페이지 모서리</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>왼쪽 위 모서리</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>오른쪽 위 모서리</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>왼쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>오른쪽 아래 모서리</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A corner&apos;s position in picture pixels: x, then y counted from the bottom.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MovieRecorder</name>
    <message>
        <source>Recording stopped: the disk is full; the first %1 s were saved</source>
        <translation>녹화가 중지되었습니다: 디스크가 가득 찼습니다. 처음 %1초가 저장되었습니다</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>녹화를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>동영상 기록기 입력을 준비할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>미디어 파일 열기</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>그림을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>파일 “%1”을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>이 동영상에는 영상이 없습니다</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>이전 파일</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>다음 파일</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>미디어 정보</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>현재 시간</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>사진 찍기</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>반듯하게 펴기</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>페이지 내보내기</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>카메라로 돌아가기</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>모서리 재설정</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>페이지 가장자리 찾기</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>이미지 파일 가져오기</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>이미지 &quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>페이지 가장자리를 찾았습니다</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>필요하면 모서리를 조정한 다음 바로잡으세요.</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>&apos;모서리 재설정&apos;을 누르면 모서리가 그 위에 놓입니다.</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>페이지 가장자리를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>모서리가 가장자리에서 8분의 1 안쪽에 놓였습니다.</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>페이지를 추가했습니다</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>문서의 페이지 수: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>파일이 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>이미지가 %1 × %2 픽셀입니다. 최대 %3메가픽셀까지 열 수 있습니다.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>이 파일은 읽을 수 있는 PNG, JPEG 또는 TIFF 이미지가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>파일 쓰기를 계속할 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>기존 동영상이나 사진을 삭제하여 공간을 확보하십시오.</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>작업을 완료할 수 없음</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>계속할 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>다른 응용 프로그램을 닫고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>다른 이름을 선택하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>인코딩할 수 없음</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>이 미디어에 필요한 인코더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>다른 설정으로 저장해 보십시오.</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>작업을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>장치 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>다시 연결한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1비트 부동 소수점</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1비트 정수</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1 (빅 엔디언)</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1 (리틀 엔디언)</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1Hz</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n채널</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>데모 카메라</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>재생에서 보기</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>문서 페이지</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>페이지를 끌어 문서의 순서를 바꿉니다</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>문서 내보내기</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2페이지 중 %1페이지</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>페이지 목록이 손상되었습니다</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>페이지 목록의 형식을 알 수 없습니다</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>페이지 목록에 “%1”이(가) 있습니다</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>페이지 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>페이지가 없습니다</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>끝나지 않은 스캔을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1. 파일은 “%2”에 남습니다. 다음 페이지부터 새 문서가 시작됩니다.</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>끝나지 않은 스캔을 복원할까요?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Vistrel이 마지막으로 종료될 때 스캔한 문서가 끝나지 않은 채 남았습니다(페이지: %1). 계속하려면 복원하고, 아니면 페이지를 버리십시오.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>페이지를 문서에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1. 페이지는 화면에 남아 있습니다. 공간을 확보한 다음 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>문서를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1. 공간을 확보한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1. 파일은 “%2”에 보관되어 있습니다. 다음 페이지부터 새 문서가 시작됩니다.</translation>
    </message>
</context>
</TS>
