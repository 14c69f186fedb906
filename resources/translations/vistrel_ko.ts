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
    <name>vistrel::OVNCameraController</name>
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
</TS>
